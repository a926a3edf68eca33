#include "KvoSkin.h"

#include <QMouseEvent>
#include <array>
#include <cmath>

#include "SkinGeometry.h"
#include "SkinLook.h"
#include "controls/common/BandGradient.h"
#include "controls/common/ColorValue.h"
#include "controls/common/FrameGeometry.h"
#include "controls/common/PropertyBag.h"
#include "controls/common/RoundRegion.h"
#include "controls/common/WindowStyleChange.h"
#include "controls/forms/Fonts.h"
#include "controls/forms/Label.h"
#include "controls/forms/Twips.h"
#include "platform/system/PreciseTimer.h"
#include "platform/system/ProcessEnd.h"
#include "platform/windowing/ProgramIcon.h"
#include "platform/windowing/ScreenArea.h"
#include "platform/windowing/WindowDrag.h"
#include "platform/windowing/WindowPlacement.h"

namespace {

constexpr std::uint32_t DefaultBackColor = 4210752;
constexpr std::uint32_t DefaultCaptionColor = 14737632;
constexpr std::int32_t DefaultArrayStyle = 4;
constexpr float DefaultTitleHeight = 495;

constexpr int CloseButton = 0;
constexpr int RollButton = 1;
constexpr int MinimizeButton = 2;

// The rolled-up window keeps its title bar and a strip of two pixels under it.
constexpr double RolledStrip = 30;

// Keeps a label as large as its text, as the toolkit's self-sizing labels are.
template <class Kind>
Kind* makeSelfSizingLabel(QWidget* parent, const QString& name) {
    auto* label = new Kind(parent);
    label->setObjectName(name);
    label->setWordWrap(false);
    label->setMouseTracking(true);
    // The skin's surface must not see the mouse where one of its children has it.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

}  // namespace

const QString KvoSkin::CloseGlyph = QStringLiteral("メ");
const QString KvoSkin::RollUpGlyph = QStringLiteral("ブ");
const QString KvoSkin::RollDownGlyph = QStringLiteral("ヘ");
const QString KvoSkin::MinimizeGlyph = QStringLiteral("ヲ");

KvoSkin::KvoSkin(QWidget* host)
    : TitledFrame(host, CaptionRole::TitlePressAndMove),
      m_titleHeight(495),
      m_endProgram([] { endProcessNow(0); }) {
    constexpr double DesignWidth = 3525;
    constexpr double DesignHeight = 2490;
    constexpr double TitleBarDesignWidth = 1455;
    constexpr double GlyphDesignSize = 285;
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    canvas().resize(size(), devicePixelRatioF());
    canvas().clear(Qt::white);

    makeTitleArea(QStringLiteral("TitleBar"), twipsRect(0, 0, TitleBarDesignWidth, m_titleHeight));

    auto* captions = makeSelfSizingLabel<Label>(this, QStringLiteral("Captions"));
    captions->setFont(defaultLayoutFont());
    captions->adjustSize();

    const std::array<QString, 3> glyphs = {CloseGlyph, RollUpGlyph, MinimizeGlyph};
    const std::array<QString, 3> names = {TitleGlyph::CloseName, TitleGlyph::rollName(rolledUp()),
                                          TitleGlyph::MinimizeName};
    std::vector<TitleGlyph*> sysButtons;
    for (int index = 0; index < 3; ++index) {
        auto* glyph =
            makeSelfSizingLabel<TitleGlyph>(this, QStringLiteral("SysButton%1").arg(index));
        glyph->setFont(layoutFont(QStringLiteral("宋体"), 14.25));
        glyph->resize(twipsToPixels(GlyphDesignSize), twipsToPixels(GlyphDesignSize));
        glyph->setText(glyphs[static_cast<std::size_t>(index)]);
        glyph->adjustSize();
        glyph->setAccessibleName(names[static_cast<std::size_t>(index)]);
        sysButtons.push_back(glyph);
    }
    setTitleLabels(captions, sysButtons);
    setCaptionColor(DefaultCaptionColor);

    m_fitTimer = new PreciseTimer(this);
    m_fitTimer->setObjectName(QStringLiteral("Timer1"));
    m_fitTimer->setInterval(1);

    connect(SysButton(CloseButton), &Label::clicked, this, &KvoSkin::closeClicked);
    connect(SysButton(RollButton), &Label::clicked, this, &KvoSkin::RollToggle);
    connect(SysButton(MinimizeButton), &Label::clicked, this, &KvoSkin::minimizeClicked);
    connect(m_fitTimer, &PreciseTimer::timeout, this, &KvoSkin::FitToParent);
    // Where the window system sizes the window (its own resize and maximise), the skin
    // follows the sizes it gives.
    if (host && !programPlacesWindows()) host->installEventFilter(this);
}

KvoSkin::~KvoSkin() = default;

void KvoSkin::initProperties() {
    setMoveTo(true);
    initLook(DefaultArrayStyle, DefaultBackColor);
    setChangeSize(true);
    setCancel(false);
    m_titleBarLine = true;
}

void KvoSkin::readProperties(const PropertyBag& bag) {
    setEnabled(bag.readBool(QStringLiteral("Enabled"), true));
    setBackColor(bag.readColor(QStringLiteral("BackColor"), DefaultBackColor));
    setCaptionColor(bag.readColor(QStringLiteral("CaptionColor"), DefaultCaptionColor));
    setArrayStyle(bag.readInt(QStringLiteral("ArrayStyle"), DefaultArrayStyle));
    setMinButton(bag.readBool(QStringLiteral("MinButton"), true));
    setReButton(bag.readBool(QStringLiteral("ReButton"), true));
    setEndButton(bag.readBool(QStringLiteral("EndButton"), true));
    setChangeSize(bag.readBool(QStringLiteral("ChangeSize"), true));
    setMoveTo(bag.readBool(QStringLiteral("MoveTo"), true));
    m_cancel = bag.readBool(QStringLiteral("Cancel"), false);
    const float titleHeight = bag.readFloat(QStringLiteral("TitleHeight"), DefaultTitleHeight);
    setTitleHeight(static_cast<std::int32_t>(std::nearbyint(titleHeight)));
    setTitleBarLine(bag.readBool(QStringLiteral("TitleBarLine"), true));
    m_fitTimer->setEnabled(true);
}

void KvoSkin::writeProperties(PropertyBag& bag) const {
    bag.writeBool(QStringLiteral("Enabled"), Enabled(), true);
    bag.writeColor(QStringLiteral("BackColor"), BackColor(), DefaultBackColor);
    bag.writeColor(QStringLiteral("CaptionColor"), CaptionColor(), DefaultCaptionColor);
    bag.writeInt(QStringLiteral("ArrayStyle"), ArrayStyle(), DefaultArrayStyle);
    bag.writeBool(QStringLiteral("MinButton"), MinButton(), true);
    bag.writeBool(QStringLiteral("ReButton"), ReButton(), true);
    bag.writeBool(QStringLiteral("EndButton"), EndButton(), true);
    bag.writeBool(QStringLiteral("ChangeSize"), ChangeSize(), true);
    bag.writeBool(QStringLiteral("MoveTo"), MoveTo(), true);
    bag.writeBool(QStringLiteral("Cancel"), m_cancel, false);
    bag.writeFloat(QStringLiteral("TitleHeight"), static_cast<float>(m_titleHeight),
                   DefaultTitleHeight);
    bag.writeBool(QStringLiteral("TitleBarLine"), m_titleBarLine, true);
}

void KvoSkin::setTitleHeight(std::int32_t height) {
    m_titleHeight = height;
    TitleBar()->setGeometry(twipsRect(0, 0, Width(), height));
    RepaintFrame();
}

bool KvoSkin::MinButton() const { return !SysButton(MinimizeButton)->isHidden(); }
void KvoSkin::setMinButton(bool visible) { setSysButtonVisible(MinimizeButton, visible); }
bool KvoSkin::ReButton() const { return !SysButton(RollButton)->isHidden(); }
void KvoSkin::setReButton(bool visible) { setSysButtonVisible(RollButton, visible); }
bool KvoSkin::EndButton() const { return !SysButton(CloseButton)->isHidden(); }
void KvoSkin::setEndButton(bool visible) { setSysButtonVisible(CloseButton, visible); }

void KvoSkin::setSysButtonVisible(int index, bool visible) {
    SysButton(index)->setVisible(visible);
    RepaintFrame();
}

void KvoSkin::setTitleBarLine(bool shown) {
    m_titleBarLine = shown;
    RepaintFrame();
}

TitleGlyph* KvoSkin::SysButton(int index) const { return glyph(index); }

int KvoSkin::Width() const { return pixelsToTwips(width()); }
int KvoSkin::Height() const { return pixelsToTwips(height()); }

void KvoSkin::setProgramEnd(std::function<void()> endProgram) {
    m_endProgram = std::move(endProgram);
}

void KvoSkin::redraw() { RepaintFrame(); }

void KvoSkin::RepaintFrame() {
    constexpr int BandUnit = 5;
    constexpr int Ellipse = 5;
    constexpr int CornerCount = 3;
    // The roll animation resizes the window thousands of times; the look from before it
    // stays until it ends.
    if (rolling()) return;
    if (surface().size() != size()) canvas().resize(size(), devicePixelRatioF());
    PaintBands(BackColor(), ArrayStyle() * BandUnit);
    SetRoundRegion(this, Width(), Height(), Ellipse);
    DrawFrame(canvas(), CornerCount, Width(), Height(), 0);
    if (QWidget* window = host()) {
        const QRect bounds = windowRect(window);
        SetRoundRegion(window, pixelsToTwips(bounds.width()), pixelsToTwips(bounds.height()),
                       Ellipse);
    }
    LayoutTitleBar();
    update();
    emit Resize();
}

void KvoSkin::PaintBands(std::uint32_t colour, std::int32_t step) {
    paintBands(canvas(), colour, step, Width(), Height());
}

void KvoSkin::SetRoundRegion(QWidget* window, int width, int height, int ellipse) {
    window->setMask(roundRectRegion(twipsToPixels(width), twipsToPixels(height), ellipse, ellipse));
}

void KvoSkin::DrawFrame(TwipsSurface& dc, int count, int width, int height, std::uint32_t colour) {
    drawCutFrame(dc, count, width, height, colorFromValue(colour));
    if (m_titleBarLine) drawTitleSeparators(dc, width, m_titleHeight);
}

void KvoSkin::LayoutTitleBar() {
    constexpr int IconSize = 20;
    constexpr double CaptionLeft = 600;
    TitleBar()->setGeometry(twipsRect(0, 0, Width(), m_titleHeight));

    std::array<bool, 3> visible{};
    for (std::size_t index = 0; index < visible.size(); ++index) {
        visible[index] = !SysButton(static_cast<int>(index))->isHidden();
    }
    const auto lefts = glyphLefts(Width(), visible);
    for (std::size_t index = 0; index < lefts.size(); ++index) {
        if (!lefts[index]) continue;
        Label* glyph = SysButton(static_cast<int>(index));
        const double top = glyphTop(m_titleHeight, pixelsToTwips(glyph->height()));
        glyph->move(twipsToPixels(*lefts[index]), twipsToPixels(top));
    }

    canvas().drawImage(iconPixelPosition(m_titleHeight),
                       programIcon(IconSize, devicePixelRatioF()));

    Label* captions = Captions();
    const double top = captionTop(m_titleHeight, pixelsToTwips(captions->height()));
    captions->move(twipsToPixels(CaptionLeft), twipsToPixels(top));
    captions->setText(host() ? host()->windowTitle() : QString());
    captions->adjustSize();
}

void KvoSkin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RepaintFrame();
}

bool KvoSkin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host() && event->type() == QEvent::Resize && !rolling()) {
        FitToParent();
        RepaintFrame();
    }
    return TitledFrame::eventFilter(watched, event);
}

void KvoSkin::FitToParent() {
    QWidget* window = host();
    if (!window) return;
    const QRect bounds = windowRect(window);
    setGeometry(0, 0, bounds.width(), bounds.height());
    StripFrameStyles(window);
    if (bounds.x() + bounds.width() != 0 || bounds.y() + bounds.height() != 0) {
        m_fitTimer->setEnabled(false);
    }
}

void KvoSkin::StripFrameStyles(QWidget* window) {
    for (const FrameStyle style :
         {FrameStyle::Caption, FrameStyle::SystemMenu, FrameStyle::ThickFrame,
          FrameStyle::WindowEdge, FrameStyle::DialogModalFrame}) {
        ChangeWindowStyle(window, style, StyleChange::Remove);
    }
}

bool KvoSkin::inCountingCornerZone(const QPointF& position) const {
    return m_behaviour.countsAsCorner(position.x() * TwipsPerPixel, position.y() * TwipsPerPixel,
                                      Width(), Height(), ChangeSize());
}

void KvoSkin::surfacePressed(const QMouseEvent& event) {
    if (inCountingCornerZone(event.position())) {
        // The rubber band is a window of its own, which only a window system that lets
        // the program place windows shows where it belongs.
        if (programPlacesWindows()) {
            m_focusRect.draw(m_behaviour.beginSizing(windowRect(host())));
        } else {
            resizeFromCorner(host(), SmallestSizedWindow);
        }
    }
    raise(&KvoSkin::MouseDown, mouseArguments(event));
}

void KvoSkin::surfaceMoved(const QMouseEvent& event) {
    markGlyph(-1);
    if (inCountingCornerZone(event.position())) {
        setCursor(Qt::SizeFDiagCursor);
    } else {
        unsetCursor();
    }
    const auto band =
        m_behaviour.followSizing(windowRect(host()), event.position().x() * TwipsPerPixel,
                                 event.position().y() * TwipsPerPixel);
    if (band) {
        m_focusRect.draw(band->removed);
        m_focusRect.draw(band->drawn);
    }
    raise(&KvoSkin::MouseMove, mouseArguments(event));
}

void KvoSkin::surfaceReleased(const QMouseEvent& event) {
    if (const auto sized = m_behaviour.endSizing()) {
        m_focusRect.draw(*sized);
        placeWindow(host(), *sized);
        FitToParent();
        RepaintFrame();
    }
    raise(&KvoSkin::MouseUp, mouseArguments(event));
}

void KvoSkin::titlePressed(QWidget* pressed, const QMouseEvent& event, MouseArguments arguments) {
    if (m_behaviour.dragsOnPress(MoveTo())) WindowDrag::start(pressed, event.globalPosition());
    raise(&KvoSkin::TitleMouseDown, arguments);
}

void KvoSkin::titleMoved(MouseArguments arguments) {
    markGlyph(-1);
    raise(&KvoSkin::TitleMouseMove, arguments);
}

void KvoSkin::titleDoubleClicked() { MaximizeToggle(); }

void KvoSkin::glyphHovered(int index) {
    if (!rolling()) markGlyph(index);
}

void KvoSkin::closeClicked() {
    bool cancel = false;
    emit TitleEndbutton(cancel);
    // A handler that could not finish its work before the end (the host could not save)
    // may keep the program running through the argument, as the property can.
    if (!m_cancel && !cancel) m_endProgram();
}

void KvoSkin::minimizeClicked() {
    minimizeWindow(host());
    emit TitleMinbutton();
}

void KvoSkin::RollToggle() {
    const QRect bounds = windowRect(host());
    if (rolling()) return;
    m_rollOrigin = bounds.topLeft();
    startRoll(Height(), m_titleHeight + RolledStrip);
}

void KvoSkin::rollStep(std::int32_t height) {
    placeWindow(host(), rollBounds(m_rollOrigin, Width(), height));
}

void KvoSkin::rollEnded() {
    TitleGlyph* button = SysButton(RollButton);
    button->setText(rolledUp() ? RollDownGlyph : RollUpGlyph);
    button->adjustSize();
    button->setAccessibleName(TitleGlyph::rollName(rolledUp()));
    emit TitleRebutton();
}

void KvoSkin::MaximizeToggle() {
    QWidget* window = host();
    const auto step =
        m_behaviour.toggleMaximized(ChangeSize(), rolling(), rolledUp(), windowRect(window),
                                    maximizedBounds(screenSize(), taskbarHeight()));
    switch (step.toggle) {
        case SkinWindowBehaviour::Toggle::Refused:
            return;
        case SkinWindowBehaviour::Toggle::RollDown:
            RollToggle();
            return;
        case SkinWindowBehaviour::Toggle::Maximize:
        case SkinWindowBehaviour::Toggle::Restore:
            setMaximized(window, step.toggle == SkinWindowBehaviour::Toggle::Maximize, step.bounds);
            break;
    }
    FitToParent();
    RepaintFrame();
    emit TitleDblClick();
}
