#include "KvoWinCase.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <array>

#include "CaseGeometry.h"
#include "CaseLook.h"
#include "controls/common/BandGradient.h"
#include "controls/common/FrameGeometry.h"
#include "controls/common/PropertyBag.h"
#include "controls/common/WindowStyleChange.h"
#include "controls/forms/Fonts.h"
#include "controls/forms/Label.h"
#include "controls/forms/Twips.h"
#include "platform/windowing/WindowDrag.h"
#include "platform/windowing/WindowParent.h"

namespace {

constexpr std::uint32_t DefaultBackColor = 12640511;
constexpr std::uint32_t DefaultCaptionColor = 0;
constexpr std::int32_t DefaultArrayStyle = 4;
const QString DefaultCaption = QStringLiteral("Caption");

// The colours the children are designed with: window text for the caption, caption
// text for the title buttons.
constexpr std::uint32_t DesignCaptionColor = 0x80000008;
constexpr std::uint32_t DesignButtonColor = 0x80000009;

constexpr int RollButton = 0;
constexpr int CloseButton = 1;

// The rolled-up case keeps a strip under its title for the frame lines.
constexpr double RolledStrip = 50;

// A label as large as its text, as the toolkit's self-sizing labels are.
template <class Kind>
Kind* makeSelfSizingLabel(QWidget* parent, const QString& name, const QString& text,
                          const QFont& font) {
    auto* label = new Kind(parent);
    label->setObjectName(name);
    label->setWordWrap(false);
    label->setFont(font);
    label->setText(text);
    label->adjustSize();
    label->setMouseTracking(true);
    // The case's surface must not see the mouse where one of its children has it.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

}  // namespace

const QString KvoWinCase::ExpandedGlyph = QStringLiteral("ヘ");
const QString KvoWinCase::RolledUpGlyph = QStringLiteral("ブ");
const QString KvoWinCase::CloseGlyph = QStringLiteral("メ");

KvoWinCase::KvoWinCase(QWidget* container)
    : TitledFrame(container, CaptionRole::WholeTitle), m_width(3480), m_height(2280) {
    constexpr double TitleDesignWidth = 3015;
    constexpr double TitleHeight = 495;
    applySize();
    setAcceptDrops(true);
    canvas().resize(size(), devicePixelRatioF());
    canvas().clear(Qt::white);

    makeTitleArea(QStringLiteral("Title"), twipsRect(0, 0, TitleDesignWidth, TitleHeight));

    auto* captions = makeSelfSizingLabel<Label>(this, QStringLiteral("Captions"), DefaultCaption,
                                                defaultLayoutFont());
    colourLabel(captions, DesignCaptionColor);
    captions->move(twipsToPixels(120), twipsToPixels(840));

    const QFont buttonFont = layoutFont(QStringLiteral("宋体"), 14.25);
    const std::array<QString, 2> glyphs = {ExpandedGlyph, CloseGlyph};
    const std::array<QString, 2> names = {TitleGlyph::rollName(rolledUp()), TitleGlyph::CloseName};
    const std::array<double, 2> designLefts = {120, 480};
    std::vector<TitleGlyph*> minexit;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        auto* button = makeSelfSizingLabel<TitleGlyph>(this, QStringLiteral("Minexit%1").arg(index),
                                                       glyphs[index], buttonFont);
        button->setAccessibleName(names[index]);
        colourLabel(button, DesignButtonColor);
        button->move(twipsToPixels(designLefts[index]), twipsToPixels(1080));
        minexit.push_back(button);
    }
    setTitleLabels(captions, minexit);
    setDesignCaptionColor(DesignCaptionColor);

    connect(Minexit(RollButton), &Label::clicked, this, &KvoWinCase::RollToggle);
    connect(Minexit(CloseButton), &Label::clicked, this, &KvoWinCase::TitleEndbutton);
}

KvoWinCase::~KvoWinCase() = default;

void KvoWinCase::initProperties() {
    setMoveTo(true);
    setChangeSize(true);
    m_popupMode = false;
    initLook(DefaultArrayStyle, DefaultBackColor);
}

void KvoWinCase::readProperties(const PropertyBag& bag) {
    setEnabled(bag.readBool(QStringLiteral("Enabled"), true));
    setCaption(bag.readString(QStringLiteral("Caption"), DefaultCaption));
    setBackColor(bag.readColor(QStringLiteral("BackColor"), DefaultBackColor));
    setCaptionColor(bag.readColor(QStringLiteral("CaptionColor"), DefaultCaptionColor));
    setArrayStyle(bag.readInt(QStringLiteral("ArrayStyle"), DefaultArrayStyle));
    setMinButton(bag.readBool(QStringLiteral("MinButton"), true));
    setEndButton(bag.readBool(QStringLiteral("EndButton"), true));
    setChangeSize(bag.readBool(QStringLiteral("ChangeSize"), true));
    setBytopwin(bag.readBool(QStringLiteral("Bytopwin"), false));
    setMoveTo(bag.readBool(QStringLiteral("MoveTo"), true));
}

void KvoWinCase::writeProperties(PropertyBag& bag) const {
    bag.writeBool(QStringLiteral("Enabled"), Enabled(), true);
    bag.writeString(QStringLiteral("Caption"), Caption(), DefaultCaption);
    bag.writeColor(QStringLiteral("BackColor"), BackColor(), DefaultBackColor);
    bag.writeColor(QStringLiteral("CaptionColor"), CaptionColor(), DefaultCaptionColor);
    bag.writeInt(QStringLiteral("ArrayStyle"), ArrayStyle(), DefaultArrayStyle);
    bag.writeBool(QStringLiteral("MinButton"), MinButton(), true);
    bag.writeBool(QStringLiteral("EndButton"), EndButton(), true);
    bag.writeBool(QStringLiteral("ChangeSize"), ChangeSize(), true);
    bag.writeBool(QStringLiteral("Bytopwin"), m_popupMode, false);
    bag.writeBool(QStringLiteral("MoveTo"), MoveTo(), true);
}

QString KvoWinCase::Caption() const { return Captions()->text(); }

// The caption stays where it is until the next layout.
void KvoWinCase::setCaption(const QString& caption) {
    Captions()->setText(caption);
    Captions()->adjustSize();
    setWindowTitle(caption);
}

bool KvoWinCase::MinButton() const { return !Minexit(RollButton)->isHidden(); }
void KvoWinCase::setMinButton(bool visible) { setMinexitVisible(RollButton, visible); }
bool KvoWinCase::EndButton() const { return !Minexit(CloseButton)->isHidden(); }
void KvoWinCase::setEndButton(bool visible) { setMinexitVisible(CloseButton, visible); }

void KvoWinCase::setMinexitVisible(int index, bool visible) {
    Minexit(index)->setVisible(visible);
    Relayout();
}

void KvoWinCase::setBytopwin(bool popOut) {
    m_popupMode = popOut;
    if (popOut) {
        PopOut();
    } else {
        PutBack();
    }
}

TitleGlyph* KvoWinCase::Minexit(int index) const { return glyph(index); }

double KvoWinCase::Width() const {
    return twipsToPixels(m_width) == width() ? m_width : pixelsToTwips(width());
}

double KvoWinCase::Height() const {
    return twipsToPixels(m_height) == height() ? m_height : pixelsToTwips(height());
}

void KvoWinCase::setWidth(double twips) {
    if (twips < 0 || twips == Width()) return;
    m_width = twips;
    m_height = Height();
    applySize();
    Relayout();
}

void KvoWinCase::setHeight(double twips) {
    if (twips < 0 || twips == Height()) return;
    m_width = Width();
    m_height = twips;
    applySize();
    Relayout();
}

void KvoWinCase::applySize() { resize(twipsToPixels(m_width), twipsToPixels(m_height)); }

void KvoWinCase::redraw() { Relayout(); }

void KvoWinCase::Relayout() {
    constexpr int BandUnit = 5;
    const double width = Width();
    const double titleHeight = pixelsToTwips(Title()->height());
    Title()->setGeometry(twipsRect(0, 0, width, titleHeight));

    const double top = captionTop(titleHeight, pixelsToTwips(Captions()->height()));
    Captions()->move(twipsToPixels(200), twipsToPixels(top));

    const TitleButtonLefts lefts = titleButtonLefts(width, MinButton(), EndButton());
    Minexit(RollButton)->move(twipsToPixels(lefts.roll), twipsToPixels(top));
    if (lefts.close) Minexit(CloseButton)->move(twipsToPixels(*lefts.close), twipsToPixels(top));

    // Each step of the roll animation resizes the case; painting waits for its end.
    if (rolling()) return;
    PaintBands(BackColor(), BandUnit * ArrayStyle());
    update();
    emit Resize();
}

void KvoWinCase::PaintBands(std::uint32_t colour, std::int32_t step) {
    if (surface().size() != size()) canvas().resize(size(), devicePixelRatioF());
    paintBands(canvas(), colour, step, Width(), Height());
    DrawFrameLines();
}

void KvoWinCase::DrawFrameLines() {
    drawFrameLines(canvas(), Width(), Height(), pixelsToTwips(Title()->height()));
}

void KvoWinCase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A size that the case set itself has been laid out already. A case first shown at
    // its design size takes that as the host's first sizing.
    const bool fromHost = Width() != m_width || Height() != m_height;
    m_width = Width();
    m_height = Height();
    if (fromHost || !event->oldSize().isValid()) Relayout();
}

void KvoWinCase::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void KvoWinCase::surfacePressed(const QMouseEvent& event) {
    m_behaviour.pressed();
    raise(&KvoWinCase::MouseDown, mouseArguments(event));
}

void KvoWinCase::surfaceMoved(const QMouseEvent& event) {
    MouseArguments arguments = mouseArguments(event);
    followSizing(arguments.X, arguments.Y);
    markGlyph(-1);
    // The corner test reads the position as the host's handlers left it.
    arguments = raise(&KvoWinCase::MouseMove, arguments);
    if (m_behaviour.offersSizing(arguments.X, arguments.Y, Width(), Height(), ChangeSize(),
                                 rolledUp())) {
        setCursor(Qt::SizeFDiagCursor);
    }
}

// The minimum size applies after every press on the surface, whether it resized or not.
void KvoWinCase::surfaceReleased(const QMouseEvent& event) {
    setWidth(sizeAfterResize(Width()));
    setHeight(sizeAfterResize(Height()));
    m_behaviour.released();
    raise(&KvoWinCase::MouseUp, mouseArguments(event));
}

void KvoWinCase::titlePressed(QWidget* pressed, const QMouseEvent& event,
                              MouseArguments arguments) {
    if (CaseWindowBehaviour::dragsOnPress(MoveTo())) {
        if (isWindow()) {
            WindowDrag::start(pressed, event.globalPosition());
        } else {
            WindowDrag::startInContainer(this, pressed, event.globalPosition());
        }
    }
    // A press on the title strip repaints the case by growing it a little and back.
    if (CaseWindowBehaviour::nudgesOnPress(rolling())) {
        constexpr double Nudge = 10;
        setHeight(Height() + Nudge);
        setHeight(Height() - Nudge);
    }
    raise(&KvoWinCase::TitleMouseDown, arguments);
}

void KvoWinCase::titleMoved(MouseArguments arguments) {
    followSizing(arguments.X, arguments.Y);
    markGlyph(-1);
    raise(&KvoWinCase::TitleMouseMove, arguments);
}

void KvoWinCase::titleDoubleClicked() {
    RollToggle();
    emit TitleDblClick();
}

void KvoWinCase::glyphHovered(int index) { markGlyph(index); }

// While a corner resize runs, the case's bottom-right corner follows the mouse; else
// the pointer goes back to the default arrow.
void KvoWinCase::followSizing(double x, double y) {
    if (m_behaviour.moved()) {
        setHeight(y);
        setWidth(x);
    } else {
        unsetCursor();
    }
}

void KvoWinCase::RollToggle() {
    emit TitleMinbutton();
    if (Minexit(RollButton)->isHidden() || rolling()) return;
    startRoll(Height(), pixelsToTwips(Title()->height()) + RolledStrip);
}

void KvoWinCase::rollStep(std::int32_t height) { setHeight(height); }

void KvoWinCase::rollEnded() {
    TitleGlyph* button = Minexit(RollButton);
    button->setText(rolledUp() ? RolledUpGlyph : ExpandedGlyph);
    button->adjustSize();
    button->setAccessibleName(TitleGlyph::rollName(rolledUp()));
    Relayout();
}

void KvoWinCase::PopOut() {
    // A case that is out already has no container of its own; it keeps the one it left,
    // which would otherwise stay disabled for good.
    if (QWidget* container = parentWidget()) m_parentWindow = container;
    const QRect container = m_parentWindow ? windowScreenRect(m_parentWindow) : QRect();
    ChangeWindowStyle(this, StateStyle::ToolWindow, StyleChange::Add);
    if (m_parentWindow) ChangeWindowStyle(m_parentWindow, StateStyle::Disabled, StyleChange::Add);
    setWindowParent(this, nullptr);
    placeTopmost(this, popOutPosition(container, Width(), Height()));
    showWindowAsync(this, true);
}

void KvoWinCase::PutBack() {
    if (!m_parentWindow) return;
    setWindowParent(this, m_parentWindow);
    ChangeWindowStyle(m_parentWindow, StateStyle::Disabled, StyleChange::Remove);
    showWindowAsync(this, false);
}
