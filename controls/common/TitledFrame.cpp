#include "TitledFrame.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "controls/common/ColorValue.h"
#include "controls/common/FrameGeometry.h"
#include "controls/common/TitleGlyph.h"
#include "controls/forms/ClassicLook.h"
#include "controls/forms/Label.h"

namespace {

constexpr MouseArguments CaptionArguments{1, 0, 0, 0};

}  // namespace

TitledFrame::TitledFrame(QWidget* parent, CaptionRole captionRole)
    : QWidget(parent), m_captionRole(captionRole), m_rollTimer(new QTimer(this)) {
    setMouseTracking(true);
    keepClassicLook(this);
    m_rollTimer->setObjectName(QStringLiteral("RollTimer"));
    // One step each pass of the event loop: the roll goes as fast as events are handled,
    // and a frame or window closed meanwhile takes its timer with it.
    m_rollTimer->setInterval(0);
    connect(m_rollTimer, &QTimer::timeout, this, &TitledFrame::nextRollStep);
    installEventFilter(this);
}

QWidget* TitledFrame::makeTitleArea(const QString& name, const QRect& geometry) {
    m_title = new QWidget(this);
    m_title->setObjectName(name);
    m_title->setGeometry(geometry);
    m_title->setMouseTracking(true);
    m_title->setAttribute(Qt::WA_NoMousePropagation);
    m_title->installEventFilter(this);
    return m_title;
}

void TitledFrame::setTitleLabels(Label* caption, std::vector<TitleGlyph*> glyphs) {
    m_caption = caption;
    m_glyphs = std::move(glyphs);
    m_caption->installEventFilter(this);
    for (TitleGlyph* button : m_glyphs) button->installEventFilter(this);
}

TitleGlyph* TitledFrame::glyph(int index) const {
    return m_glyphs.at(static_cast<std::size_t>(index));
}

void TitledFrame::initLook(std::int32_t arrayStyle, std::uint32_t backColor) {
    m_arrayStyle = arrayStyle;
    m_backColor = backColor;
}

void TitledFrame::setArrayStyle(std::int32_t style) {
    m_arrayStyle = style;
    redraw();
}

void TitledFrame::setBackColor(std::uint32_t colour) {
    m_backColor = colour;
    redraw();
}

void TitledFrame::setCaptionColor(std::uint32_t colour) {
    m_captionColor = colour;
    colourLabel(m_caption, colour);
    for (TitleGlyph* button : m_glyphs) colourLabel(button, colour);
}

// Only the enabled colour groups take the colour, so that a disabled label keeps the
// classic grey text.
void TitledFrame::colourLabel(Label* label, std::uint32_t colour) {
    const QColor shown = colorFromValue(colour);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Active, QPalette::WindowText, shown);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, shown);
    label->setPalette(colours);
}

bool TitledFrame::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

quintptr TitledFrame::hwnd() const { return effectiveWinId(); }

MouseArguments TitledFrame::raise(MouseSignal signal, MouseArguments arguments) {
    (this->*signal)(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
    return arguments;
}

void TitledFrame::markGlyph(int index) {
    for (std::size_t button = 0; button < m_glyphs.size(); ++button) {
        m_glyphs[button]->setBold(static_cast<int>(button) == index);
    }
}

// A disabled frame's children are disabled with it, and Qt hands a disabled widget no
// mouse input; but filters see the events first, so the filter lets them pass untouched.
bool TitledFrame::eventFilter(QObject* watched, QEvent* event) {
    QMouseEvent* mouse = asMouseEvent(event);
    if (!mouse || !isEnabled()) return false;
    if (watched == this) return surfaceEvent(mouse);
    if (watched == m_title || watched == m_caption) {
        return titleEvent(static_cast<QWidget*>(watched), mouse);
    }
    for (std::size_t index = 0; index < m_glyphs.size(); ++index) {
        if (watched == m_glyphs[index]) return glyphEvent(static_cast<int>(index), mouse);
    }
    return false;
}

bool TitledFrame::surfaceEvent(QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            m_surfaceClick.press(*mouse);
            surfacePressed(*mouse);
            return true;
        case QEvent::MouseMove:
            surfaceMoved(*mouse);
            return true;
        case QEvent::MouseButtonRelease: {
            const bool click = m_surfaceClick.release(*mouse, rect());
            surfaceReleased(*mouse);
            if (click) emit Click();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            emit DblClick();
            return true;
        default:
            return false;
    }
}

bool TitledFrame::titleEvent(QWidget* source, QMouseEvent* mouse) {
    const bool fromCaption = source == m_caption;
    const MouseArguments arguments = fromCaption && m_captionRole == CaptionRole::WholeTitle
                                         ? CaptionArguments
                                         : mouseArguments(*mouse);
    const bool clicksToo = !fromCaption || m_captionRole == CaptionRole::WholeTitle;
    switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            if (clicksToo) m_titleClick.press(*mouse);
            titlePressed(source, *mouse, arguments);
            return true;
        case QEvent::MouseMove:
            titleMoved(arguments);
            return true;
        case QEvent::MouseButtonRelease: {
            if (!clicksToo) return true;
            const bool click = m_titleClick.release(*mouse, source->rect());
            raise(&TitledFrame::TitleMouseUp, arguments);
            if (click) emit TitleClick();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (clicksToo) titleDoubleClicked();
            return true;
        default:
            return false;
    }
}

bool TitledFrame::glyphEvent(int index, QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseMove:
            glyphHovered(index);
            return false;
        case QEvent::MouseButtonDblClick:
            // The second press of a double-click is no second click of the glyph.
            return true;
        default:
            return false;
    }
}

void TitledFrame::startRoll(double height, double rolledHeight) {
    m_rolling = true;
    if (m_rolledUp) {
        m_stepsLeft = m_savedHeight - m_animHeight;
    } else {
        m_savedHeight = static_cast<std::int32_t>(std::nearbyint(height));
        m_animHeight = m_savedHeight;
        m_stepsLeft = rollUpSteps(height, rolledHeight);
    }
    if (m_stepsLeft > 0) {
        m_rollTimer->start();
    } else {
        nextRollStep();
    }
}

void TitledFrame::nextRollStep() {
    if (m_stepsLeft > 0) {
        --m_stepsLeft;
        m_animHeight += m_rolledUp ? 1 : -1;
        rollStep(m_animHeight);
    }
    if (m_stepsLeft > 0) return;
    m_rollTimer->stop();
    m_rolledUp = !m_rolledUp;
    m_rolling = false;
    rollEnded();
}

void TitledFrame::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const QImage& image = m_surface.image();
    const qreal ratio = image.devicePixelRatio();
    painter.drawImage(
        QRectF(area), image,
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void TitledFrame::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    auto effect = static_cast<std::int32_t>(event->dropAction());
    MouseArguments arguments = dropArguments(*event);
    emit OLEDragDrop(dropped, effect, arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}
