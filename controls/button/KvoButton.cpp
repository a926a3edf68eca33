#include "KvoButton.h"

#include <QAccessible>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <array>

#include "ButtonFace.h"
#include "controls/common/AccessiblePushButton.h"
#include "controls/common/ColorValue.h"
#include "controls/common/PropertyBag.h"
#include "controls/common/RoundRegion.h"
#include "controls/forms/ClassicLook.h"
#include "controls/forms/Fonts.h"
#include "controls/forms/Twips.h"
#include "platform/system/PreciseTimer.h"

namespace {

const QString EnabledKey = QStringLiteral("Enabled");
const QString CaptionKey = QStringLiteral("Caption");
const QString BackColorKey = QStringLiteral("BackColor");
const QString CaptionColorKey = QStringLiteral("CaptionColor");
const QString DefaultCaption = QStringLiteral("Button");
constexpr std::uint32_t DefaultCaptionColor = 0;

// One rectangle outline of a look, from (inset, inset) to (W - farInset, H - farInset).
struct Frame {
    double inset;
    double farInset;
    std::uint32_t color;
};

}  // namespace

KvoButton::KvoButton(QWidget* parent)
    : QWidget(parent),
      m_captions(new QLabel(this)),
      m_leaveCheck(new PreciseTimer(this)),
      m_cursorPosition([] { return QCursor::pos(); }) {
    constexpr double Width = 1350;
    constexpr double Height = 405;
    constexpr double CaptionWidth = 555;
    constexpr double CaptionHeight = 180;
    constexpr std::uint32_t CaptionColor = 0x80000008;
    constexpr int LeaveCheckInterval = 100;

    setMouseTracking(true);
    resize(twipsToPixels(Width), twipsToPixels(Height));
    keepClassicLook(this);
    keepClassicLook(m_captions);

    m_captions->setObjectName(QStringLiteral("Captions"));
    m_captions->setTextFormat(Qt::PlainText);
    m_captions->setAlignment(Qt::AlignCenter);
    m_captions->setFont(defaultLayoutFont());
    m_captions->setMouseTracking(true);
    m_captions->installEventFilter(this);
    m_captions->setGeometry(twipsRect(0, 0, CaptionWidth, CaptionHeight));
    setCaptionColor(CaptionColor);
    setCaption(QStringLiteral("Capion"));

    m_leaveCheck->setObjectName(QStringLiteral("Timer1"));
    m_leaveCheck->setInterval(LeaveCheckInterval);
    m_leaveCheck->setEnabled(m_tracking);
    connect(m_leaveCheck, &PreciseTimer::timeout, this, &KvoButton::checkLeave);
}

void KvoButton::setBackColor(std::uint32_t value) {
    m_backColor = value;
    m_hovered = false;
    showLook(Repaint::Full);
}

// Only the enabled colour groups take the caption colour, so that a disabled caption
// keeps the classic grey text.
void KvoButton::setCaptionColor(std::uint32_t value) {
    m_captionColor = value;
    const QColor color = colorFromValue(value);
    QPalette colors = m_captions->palette();
    colors.setColor(QPalette::Active, QPalette::WindowText, color);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, color);
    m_captions->setPalette(colors);
}

QString KvoButton::Caption() const { return m_captions->text(); }

// The main window gives the start button its caption after every command; the same text
// again must not be announced to a screen reader as a new name.
void KvoButton::setCaption(const QString& text) {
    if (text == m_captions->text() && text == accessibleName()) return;
    m_captions->setText(text);
    m_captions->adjustSize();
    setAccessibleName(text);
}

void KvoButton::initProperties() { m_backColor = DefaultBackColor; }

// The caption comes before the base colour, whose full repaint then centres it.
void KvoButton::readProperties(const PropertyBag& bag) {
    setEnabled(bag.readBool(EnabledKey, true));
    setCaption(bag.readString(CaptionKey, DefaultCaption));
    setBackColor(bag.readColor(BackColorKey, DefaultBackColor));
    setCaptionColor(bag.readColor(CaptionColorKey, DefaultCaptionColor));
}

// The button's own enabled state is stored, not the one it takes from a disabled host.
void KvoButton::writeProperties(PropertyBag& bag) const {
    bag.writeBool(EnabledKey, isEnabledTo(parentWidget()), true);
    bag.writeString(CaptionKey, Caption(), DefaultCaption);
    bag.writeColor(BackColorKey, m_backColor, DefaultBackColor);
    bag.writeColor(CaptionColorKey, m_captionColor, DefaultCaptionColor);
}

void KvoButton::setCursorPosition(CursorPosition cursorPosition) {
    m_cursorPosition = std::move(cursorPosition);
}

// The press and the release go where a click at the centre would go, the caption when it
// covers the centre, with that widget's coordinates. As with a real click, a button that
// its MouseDown disabled takes no release, and one that it hid still does. The pointer
// need not be on the button, so the look ends where the leave check puts it.
void KvoButton::clickAtCentre() {
    if (!isEnabled() || !isVisible()) return;
    const QPoint centre = rect().center();
    const bool onCaption = childAt(centre) == m_captions;
    const Source source = onCaption ? Source::Caption : Source::Face;
    const QPointF at = onCaption ? m_captions->mapFrom(this, centre) : centre;
    const QPointF global = mapToGlobal(QPointF(centre));
    const QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    const QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
    handleMouse(press, source);
    handleMouse(release, source);
    checkLeave();
}

void KvoButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface.image());
}

void KvoButton::resizeEvent(QResizeEvent*) {
    m_surface.resize(size(), devicePixelRatioF());
    m_hovered = false;
    showLook(Repaint::Full);
}

void KvoButton::mousePressEvent(QMouseEvent* event) { handleMouse(*event, Source::Face); }

void KvoButton::mouseMoveEvent(QMouseEvent* event) { handleMouse(*event, Source::Face); }

void KvoButton::mouseReleaseEvent(QMouseEvent* event) { handleMouse(*event, Source::Face); }

void KvoButton::mouseDoubleClickEvent(QMouseEvent* event) { handleMouse(*event, Source::Face); }

// The caption passes its mouse input to the face's steps with its own coordinates.
bool KvoButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_captions || !isEnabled()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            handleMouse(*static_cast<QMouseEvent*>(event), Source::Caption);
            return true;
        default:
            return QWidget::eventFilter(watched, event);
    }
}

// Qt reports a double click as press, release, double click, release: the double click
// stands for the second press, and the release after it completes no click.
void KvoButton::handleMouse(const QMouseEvent& event, Source source) {
    if (!isEnabled()) return;
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            m_click.press(event);
            pressStep(mouseArguments(event));
            break;
        case QEvent::MouseMove:
            moveStep(mouseArguments(event));
            break;
        case QEvent::MouseButtonRelease: {
            const QRect area = source == Source::Face ? rect() : m_captions->rect();
            const bool click = m_click.release(event, area);
            releaseStep(mouseArguments(event));
            if (click) emit Click();
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (event.button() == Qt::LeftButton) {
                doubleClickStep(source);
            } else {
                pressStep(mouseArguments(event));
            }
            break;
        default:
            break;
    }
}

void KvoButton::pressStep(MouseArguments arguments) {
    m_pressed = true;
    showLook(Repaint::LookOnly);
    emit MouseDown(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}

// The hover look is drawn once, when the pointer comes on; the moves that follow change
// nothing, so a pressed look stays for as long as the pointer stays.
void KvoButton::moveStep(MouseArguments arguments) {
    if (!m_tracking) {
        m_hovered = true;
        setTracking(true);
        showLook(Repaint::LookOnly);
    }
    emit MouseMove(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}

// A release leaves the hover look, whether the pointer is still tracked or not, and
// starts the face over so that the caption is centred again: with its bold width, since
// it turns normal only after the face is drawn.
void KvoButton::releaseStep(MouseArguments arguments) {
    m_pressed = false;
    m_hovered = true;
    showLook(Repaint::Full);
    emit MouseUp(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}

void KvoButton::doubleClickStep(Source source) {
    pressStep({1, 0, 0, 0});
    if (source == Source::Face) emit Click();
}

void KvoButton::setTracking(bool tracking) {
    m_tracking = tracking;
    m_leaveCheck->setEnabled(tracking);
}

// The pointer's leaving is polled rather than tracked with leave events: moves while the
// button is pressed outside it must keep switching the look at the tick rate.
void KvoButton::checkLeave() {
    const QPoint cursor = mapFromGlobal(m_cursorPosition());
    if (!cursorOutside(cursor, twipsWidth(), twipsHeight())) return;
    m_pressed = false;
    m_hovered = false;
    setTracking(false);
    showLook(Repaint::Full);
}

// Pressed before hover before normal: a pressed button shows it with the pointer on it.
KvoButton::Look KvoButton::look() const {
    if (m_pressed) return Look::Pressed;
    if (m_hovered) return Look::Hover;
    return Look::Normal;
}

// The caption's weight follows the face, after it.
void KvoButton::showLook(Repaint repaint) {
    const Look shown = look();
    if (repaint == Repaint::Full || shown == Look::Normal) FullRepaint();
    if (shown == Look::Hover) DrawHoverLook();
    if (shown == Look::Pressed) DrawPressedLook();
    setCaptionBold(m_pressed);
}

// The caption sizes itself to its bold or normal text, keeping its left and top.
void KvoButton::setCaptionBold(bool bold) {
    QFont font = m_captions->font();
    if (font.bold() == bold) return;
    font.setBold(bold);
    m_captions->setFont(font);
    m_captions->adjustSize();
}

void KvoButton::FullRepaint() {
    constexpr int CornerEllipse = 5;
    constexpr double Step = 5;

    const double width = twipsWidth();
    const double height = twipsHeight();
    m_surface.clear(palette().color(backgroundRole()));
    const double captionWidth = pixelsToTwips(m_captions->width());
    const double captionHeight = pixelsToTwips(m_captions->height());
    m_captions->move(twipsToPixels(width / 2 - captionWidth / 2),
                     twipsToPixels(height / 2 - captionHeight / 2));
    SetRoundRegion(width, height, CornerEllipse);
    DrawGradient(m_backColor, Step);
    DrawNormalFrame();
    update();
}

void KvoButton::SetRoundRegion(double width, double height, int ellipse) {
    setMask(roundRectRegion(twipsToPixels(width), twipsToPixels(height), ellipse, ellipse));
}

void KvoButton::DrawGradient(std::uint32_t color, double step) {
    const double width = twipsWidth();
    const std::vector<QColor> colors =
        gradientLineColors(colorFromValue(color), twipsHeight(), step);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double y = step * static_cast<double>(i);
        m_surface.line(0, y, width, y, colors[i]);
    }
}

void KvoButton::DrawCorners(int n, int wp, int hp, const QColor& color) {
    for (const QPoint& pixel : cornerPixels(n, wp, hp))
        m_surface.setPixel(pixel.x(), pixel.y(), color);
}

void KvoButton::DrawNormalFrame() {
    constexpr std::uint32_t Dark = 0x151413;
    constexpr std::uint32_t White = 0xFFFFFF;
    constexpr std::uint32_t Black = 0;
    constexpr int CornerSize = 3;
    constexpr std::array<Frame, 2> Frames{{{0, 25, Dark}, {15, 40, White}}};

    for (const Frame& frame : Frames) outline(frame.inset, frame.farInset, frame.color);
    DrawCorners(CornerSize, width(), height(), colorFromValue(Black));
}

// The corner pixels come before the frames here, which cover those that lie on them.
void KvoButton::DrawHoverLook() {
    constexpr double Step = 7;
    constexpr std::uint32_t Black = 0;
    constexpr std::uint32_t White = 0xFFFFFF;
    constexpr std::uint32_t Dark = 0x151413;
    constexpr std::uint32_t Grey = 0x6F6E6D;
    constexpr int CornerSize = 3;
    constexpr std::array<Frame, 3> Frames{{{30, 55, White}, {15, 40, Dark}, {0, 25, Grey}}};

    DrawGradient(m_backColor, Step);
    DrawCorners(CornerSize, width(), height(), colorFromValue(Black));
    for (const Frame& frame : Frames) outline(frame.inset, frame.farInset, frame.color);
    update();
}

void KvoButton::DrawPressedLook() {
    constexpr double Step = 3;
    constexpr std::uint32_t White = 0xFFFFFF;
    constexpr std::uint32_t Dark = 0x151413;
    constexpr std::uint32_t Light = 0xB5B5B4;
    constexpr std::uint32_t Black = 0;
    constexpr int CornerSize = 3;
    constexpr std::array<Frame, 4> Frames{
        {{40, 75, White}, {30, 65, Dark}, {15, 40, Light}, {0, 25, Dark}}};

    DrawGradient(m_backColor, Step);
    for (const Frame& frame : Frames) outline(frame.inset, frame.farInset, frame.color);
    DrawCorners(CornerSize, width(), height(), colorFromValue(Black));
    update();
}

void KvoButton::outline(double inset, double farInset, std::uint32_t color) {
    m_surface.outline(inset, inset, twipsWidth() - farInset, twipsHeight() - farInset,
                      colorFromValue(color));
}

double KvoButton::twipsWidth() const { return pixelsToTwips(width()); }

double KvoButton::twipsHeight() const { return pixelsToTwips(height()); }

QAccessibleInterface* accessibleKvoButton(const QString& className, QObject* object) {
    if (className != QLatin1String(KvoButton::staticMetaObject.className())) return nullptr;
    auto* button = qobject_cast<KvoButton*>(object);
    if (!button) return nullptr;
    return new AccessiblePushButton(button, [button] { button->clickAtCentre(); });
}
