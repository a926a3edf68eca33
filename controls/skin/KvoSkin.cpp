#include "KvoSkin.h"

#include <QDropEvent>
#include <QPainter>
#include <cmath>

#include "SkinLook.h"
#include "SkinWindowBehaviour.h"
#include "controls/common/BandGradient.h"
#include "controls/common/ColorValue.h"
#include "controls/common/MouseArguments.h"
#include "controls/common/PropertyBag.h"
#include "controls/common/RoundRegion.h"
#include "controls/forms/Fonts.h"
#include "controls/forms/Label.h"
#include "platform/PreciseTimer.h"
#include "platform/ProgramIcon.h"
#include "controls/forms/Twips.h"
#include "platform/WindowPlacement.h"

namespace {

constexpr std::uint32_t DefaultBackColor = 4210752;
constexpr std::uint32_t DefaultCaptionColor = 14737632;
constexpr std::int32_t DefaultArrayStyle = 4;
constexpr float DefaultTitleHeight = 495;

constexpr int CloseButton = 0;
constexpr int RollButton = 1;
constexpr int MinimizeButton = 2;

// Keeps a label as large as its text, as the toolkit's self-sizing labels are.
Label* makeSelfSizingLabel(QWidget* parent, const QString& name) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setWordWrap(false);
    label->setForeColor(colorFromValue(DefaultCaptionColor));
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
    : QWidget(host), m_captionColor(DefaultCaptionColor), m_titleHeight(495) {
    constexpr double DesignWidth = 3525;
    constexpr double DesignHeight = 2490;
    constexpr double TitleBarDesignWidth = 1455;
    constexpr double GlyphDesignSize = 285;
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    setMouseTracking(true);
    m_surface.resize(size(), devicePixelRatioF());
    m_surface.clear(Qt::white);

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("TitleBar"));
    m_titleBar->setGeometry(twipsRect(0, 0, TitleBarDesignWidth, m_titleHeight));
    m_titleBar->setMouseTracking(true);
    m_titleBar->setAttribute(Qt::WA_NoMousePropagation);

    m_captions = makeSelfSizingLabel(this, QStringLiteral("Captions"));
    m_captions->setFont(defaultLayoutFont());
    m_captions->adjustSize();

    const std::array<QString, 3> glyphs = {CloseGlyph, RollUpGlyph, MinimizeGlyph};
    for (int index = 0; index < 3; ++index) {
        Label* glyph = makeSelfSizingLabel(this, QStringLiteral("SysButton%1").arg(index));
        glyph->setFont(layoutFont(QStringLiteral("宋体"), 14.25));
        glyph->resize(twipsToPixels(GlyphDesignSize), twipsToPixels(GlyphDesignSize));
        glyph->setText(glyphs[static_cast<std::size_t>(index)]);
        glyph->adjustSize();
        m_sysButtons[static_cast<std::size_t>(index)] = glyph;
    }

    m_timer1 = new PreciseTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1);

    m_behaviour = std::make_unique<SkinWindowBehaviour>(*this);
}

KvoSkin::~KvoSkin() = default;

void KvoSkin::initProperties() {
    m_moveTo = true;
    m_arrayStyle = DefaultArrayStyle;
    m_backColor = DefaultBackColor;
    m_changeSize = true;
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
    m_timer1->setEnabled(true);
}

void KvoSkin::writeProperties(PropertyBag& bag) const {
    bag.writeBool(QStringLiteral("Enabled"), isEnabled(), true);
    bag.writeColor(QStringLiteral("BackColor"), m_backColor, DefaultBackColor);
    bag.writeColor(QStringLiteral("CaptionColor"), m_captionColor, DefaultCaptionColor);
    bag.writeInt(QStringLiteral("ArrayStyle"), m_arrayStyle, DefaultArrayStyle);
    bag.writeBool(QStringLiteral("MinButton"), MinButton(), true);
    bag.writeBool(QStringLiteral("ReButton"), ReButton(), true);
    bag.writeBool(QStringLiteral("EndButton"), EndButton(), true);
    bag.writeBool(QStringLiteral("ChangeSize"), m_changeSize, true);
    bag.writeBool(QStringLiteral("MoveTo"), m_moveTo, true);
    bag.writeBool(QStringLiteral("Cancel"), m_cancel, false);
    bag.writeFloat(QStringLiteral("TitleHeight"), static_cast<float>(m_titleHeight),
                   DefaultTitleHeight);
    bag.writeBool(QStringLiteral("TitleBarLine"), m_titleBarLine, true);
}

void KvoSkin::setArrayStyle(std::int32_t style) {
    m_arrayStyle = style;
    RepaintFrame();
}

void KvoSkin::setBackColor(std::uint32_t colour) {
    m_backColor = colour;
    RepaintFrame();
}

void KvoSkin::setCaptionColor(std::uint32_t colour) {
    m_captionColor = colour;
    const QColor shown = colorFromValue(colour);
    m_captions->setForeColor(shown);
    for (Label* glyph : m_sysButtons) glyph->setForeColor(shown);
}

// The control is drawn into the native window of its top-level window; it has none of
// its own, so that its rounded corners and its children's transparency stay cheap.
quintptr KvoSkin::hwnd() const { return effectiveWinId(); }

void KvoSkin::setTitleHeight(std::int32_t height) {
    m_titleHeight = height;
    m_titleBar->setGeometry(twipsRect(0, 0, Width(), height));
    RepaintFrame();
}

bool KvoSkin::MinButton() const { return !m_sysButtons[MinimizeButton]->isHidden(); }
void KvoSkin::setMinButton(bool visible) { setSysButtonVisible(MinimizeButton, visible); }
bool KvoSkin::ReButton() const { return !m_sysButtons[RollButton]->isHidden(); }
void KvoSkin::setReButton(bool visible) { setSysButtonVisible(RollButton, visible); }
bool KvoSkin::EndButton() const { return !m_sysButtons[CloseButton]->isHidden(); }
void KvoSkin::setEndButton(bool visible) { setSysButtonVisible(CloseButton, visible); }

void KvoSkin::setSysButtonVisible(int index, bool visible) {
    m_sysButtons[static_cast<std::size_t>(index)]->setVisible(visible);
    RepaintFrame();
}

void KvoSkin::setTitleBarLine(bool shown) {
    m_titleBarLine = shown;
    RepaintFrame();
}

Label* KvoSkin::SysButton(int index) const {
    return m_sysButtons.at(static_cast<std::size_t>(index));
}

int KvoSkin::Width() const { return pixelsToTwips(width()); }
int KvoSkin::Height() const { return pixelsToTwips(height()); }

void KvoSkin::setProgramEnd(std::function<void()> endProgram) {
    m_behaviour->setProgramEnd(std::move(endProgram));
}

void KvoSkin::RepaintFrame() {
    constexpr int BandUnit = 5;
    constexpr int Ellipse = 5;
    constexpr int CornerCount = 3;
    // The roll animation resizes the window thousands of times; the look from before it
    // stays until it ends.
    if (m_behaviour->Rolling) return;
    if (m_surface.size() != size()) m_surface.resize(size(), devicePixelRatioF());
    PaintBands(m_backColor, m_arrayStyle * BandUnit);
    SetRoundRegion(this, Width(), Height(), Ellipse);
    DrawFrame(m_surface, CornerCount, Width(), Height(), 0);
    if (QWidget* host = parentWidget()) {
        const QRect bounds = windowRect(host);
        SetRoundRegion(host, pixelsToTwips(bounds.width()), pixelsToTwips(bounds.height()),
                       Ellipse);
    }
    LayoutTitleBar();
    update();
    emit Resize();
}

void KvoSkin::PaintBands(std::uint32_t colour, std::int32_t step) {
    paintBands(m_surface, colour, step, Width(), Height());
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
    m_titleBar->setGeometry(twipsRect(0, 0, Width(), m_titleHeight));

    std::array<bool, 3> visible{};
    for (std::size_t index = 0; index < visible.size(); ++index) {
        visible[index] = !m_sysButtons[index]->isHidden();
    }
    const auto lefts = glyphLefts(Width(), visible);
    for (std::size_t index = 0; index < lefts.size(); ++index) {
        if (!lefts[index]) continue;
        Label* glyph = m_sysButtons[index];
        const double top = glyphTop(m_titleHeight, pixelsToTwips(glyph->height()));
        glyph->move(twipsToPixels(*lefts[index]), twipsToPixels(top));
    }

    drawIcon(m_surface, programIcon(IconSize), iconPixelPosition(m_titleHeight));

    const double top = captionTop(m_titleHeight, pixelsToTwips(m_captions->height()));
    m_captions->move(twipsToPixels(CaptionLeft), twipsToPixels(top));
    m_captions->setText(parentWidget() ? parentWidget()->windowTitle() : QString());
    m_captions->adjustSize();
}

void KvoSkin::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const QImage& image = m_surface.image();
    const qreal ratio = image.devicePixelRatio();
    painter.drawImage(
        QRectF(area), image,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void KvoSkin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RepaintFrame();
}

void KvoSkin::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    auto effect = static_cast<std::int32_t>(event->dropAction());
    MouseArguments arguments = dropArguments(*event);
    emit OLEDragDrop(dropped, effect, arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}
