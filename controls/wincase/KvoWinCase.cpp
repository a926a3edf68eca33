#include "KvoWinCase.h"

#include <QDropEvent>
#include <QPainter>

#include "CaseGeometry.h"
#include "CaseLook.h"
#include "CaseWindowBehaviour.h"
#include "controls/common/BandGradient.h"
#include "controls/common/ColorValue.h"
#include "controls/common/MouseArguments.h"
#include "controls/common/PropertyBag.h"
#include "controls/forms/Fonts.h"
#include "controls/forms/Label.h"
#include "controls/forms/Twips.h"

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

// A label as large as its text, as the toolkit's self-sizing labels are.
Label* makeSelfSizingLabel(QWidget* parent, const QString& name, const QString& text,
                           const QFont& font, std::uint32_t colour) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setWordWrap(false);
    label->setFont(font);
    label->setForeColor(colorFromValue(colour));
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
    : QWidget(container), m_captionColor(DesignCaptionColor), m_width(3480), m_height(2280) {
    constexpr double TitleDesignWidth = 3015;
    constexpr double TitleHeight = 495;
    applySize();
    setMouseTracking(true);
    setAcceptDrops(true);
    m_surface.resize(size(), devicePixelRatioF());
    m_surface.clear(Qt::white);

    m_title = new QWidget(this);
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setGeometry(twipsRect(0, 0, TitleDesignWidth, TitleHeight));
    m_title->setMouseTracking(true);
    m_title->setAttribute(Qt::WA_NoMousePropagation);

    m_captions = makeSelfSizingLabel(this, QStringLiteral("Captions"), DefaultCaption,
                                     defaultLayoutFont(), DesignCaptionColor);
    m_captions->move(twipsToPixels(120), twipsToPixels(840));

    const QFont buttonFont = layoutFont(QStringLiteral("宋体"), 14.25);
    const std::array<QString, 2> glyphs = {ExpandedGlyph, CloseGlyph};
    const std::array<double, 2> designLefts = {120, 480};
    for (std::size_t index = 0; index < m_minexit.size(); ++index) {
        m_minexit[index] = makeSelfSizingLabel(this, QStringLiteral("Minexit%1").arg(index),
                                               glyphs[index], buttonFont, DesignButtonColor);
        m_minexit[index]->move(twipsToPixels(designLefts[index]), twipsToPixels(1080));
    }

    m_behaviour = std::make_unique<CaseWindowBehaviour>(*this);
}

KvoWinCase::~KvoWinCase() = default;

void KvoWinCase::initProperties() {
    AllowMove = true;
    AllowResize = true;
    PopupMode = false;
    BandStyle = DefaultArrayStyle;
    BaseColor = DefaultBackColor;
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
    bag.writeColor(QStringLiteral("BackColor"), BaseColor, DefaultBackColor);
    bag.writeColor(QStringLiteral("CaptionColor"), m_captionColor, DefaultCaptionColor);
    bag.writeInt(QStringLiteral("ArrayStyle"), BandStyle, DefaultArrayStyle);
    bag.writeBool(QStringLiteral("MinButton"), MinButton(), true);
    bag.writeBool(QStringLiteral("EndButton"), EndButton(), true);
    bag.writeBool(QStringLiteral("ChangeSize"), AllowResize, true);
    bag.writeBool(QStringLiteral("Bytopwin"), PopupMode, false);
    bag.writeBool(QStringLiteral("MoveTo"), AllowMove, true);
}

void KvoWinCase::setArrayStyle(std::int32_t style) {
    BandStyle = style;
    Relayout();
}

void KvoWinCase::setBackColor(std::uint32_t colour) {
    BaseColor = colour;
    Relayout();
}

void KvoWinCase::setCaptionColor(std::uint32_t colour) {
    m_captionColor = colour;
    const QColor shown = colorFromValue(colour);
    m_captions->setForeColor(shown);
    for (Label* button : m_minexit) button->setForeColor(shown);
}

QString KvoWinCase::Caption() const { return m_captions->text(); }

// The caption stays where it is until the next layout.
void KvoWinCase::setCaption(const QString& caption) {
    m_captions->setText(caption);
    m_captions->adjustSize();
    setWindowTitle(caption);
}

bool KvoWinCase::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

// Inside its container the case is drawn into the native window of the container's
// window; popped out it has a window of its own.
quintptr KvoWinCase::hwnd() const { return effectiveWinId(); }

bool KvoWinCase::MinButton() const { return !m_minexit[RollButton]->isHidden(); }
void KvoWinCase::setMinButton(bool visible) { setMinexitVisible(RollButton, visible); }
bool KvoWinCase::EndButton() const { return !m_minexit[CloseButton]->isHidden(); }
void KvoWinCase::setEndButton(bool visible) { setMinexitVisible(CloseButton, visible); }

void KvoWinCase::setMinexitVisible(int index, bool visible) {
    m_minexit[static_cast<std::size_t>(index)]->setVisible(visible);
    Relayout();
}

void KvoWinCase::setBytopwin(bool popOut) {
    PopupMode = popOut;
    if (popOut) {
        m_behaviour->PopOut();
    } else {
        m_behaviour->PutBack();
    }
}

Label* KvoWinCase::Minexit(int index) const {
    return m_minexit.at(static_cast<std::size_t>(index));
}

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

void KvoWinCase::setEventProcessing(std::function<void()> processEvents) {
    m_behaviour->setEventProcessing(std::move(processEvents));
}

void KvoWinCase::Relayout() {
    constexpr int BandUnit = 5;
    const double width = Width();
    const double titleHeight = pixelsToTwips(m_title->height());
    m_title->setGeometry(twipsRect(0, 0, width, titleHeight));

    const double top = captionTop(titleHeight, pixelsToTwips(m_captions->height()));
    m_captions->move(twipsToPixels(200), twipsToPixels(top));

    const TitleButtonLefts lefts = titleButtonLefts(width, MinButton(), EndButton());
    m_minexit[RollButton]->move(twipsToPixels(lefts.roll), twipsToPixels(top));
    if (lefts.close) m_minexit[CloseButton]->move(twipsToPixels(*lefts.close), twipsToPixels(top));

    // Each step of the roll animation resizes the case; painting waits for its end.
    if (m_behaviour->Rolling) return;
    PaintBands(BaseColor, BandUnit * BandStyle);
    update();
    emit Resize();
}

void KvoWinCase::PaintBands(std::uint32_t colour, std::int32_t step) {
    if (m_surface.size() != size()) m_surface.resize(size(), devicePixelRatioF());
    paintBands(m_surface, colour, step, Width(), Height());
    DrawFrameLines();
}

void KvoWinCase::DrawFrameLines() {
    drawFrameLines(m_surface, Width(), Height(), pixelsToTwips(m_title->height()));
}

void KvoWinCase::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const QImage& image = m_surface.image();
    const qreal ratio = image.devicePixelRatio();
    painter.drawImage(
        QRectF(area), image,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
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

void KvoWinCase::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    auto effect = static_cast<std::int32_t>(event->dropAction());
    MouseArguments arguments = dropArguments(*event);
    emit OLEDragDrop(dropped, effect, arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}
