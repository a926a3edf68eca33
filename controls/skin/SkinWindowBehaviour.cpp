#include "SkinWindowBehaviour.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "KvoSkin.h"
#include "SkinGeometry.h"
#include "controls/common/MouseArguments.h"
#include "controls/common/WindowStyleChange.h"
#include "controls/forms/Label.h"
#include "platform/PreciseTimer.h"
#include "platform/ProcessEnd.h"
#include "platform/ScreenArea.h"
#include "controls/forms/Twips.h"
#include "platform/WindowDrag.h"
#include "platform/WindowPlacement.h"

namespace {

constexpr int CloseButton = 0;
constexpr int RollButton = 1;
constexpr int MinimizeButton = 2;

using MouseEventSignal = void (KvoSkin::*)(std::int16_t&, std::int16_t&, float&, float&);

// Raises one of the skin's mouse events with the event's button, modifier keys and
// position in twips; a move names the buttons held, a press or release its button.
void raise(KvoSkin& skin, MouseEventSignal signal, const QMouseEvent* event) {
    MouseArguments arguments = mouseArguments(*event);
    (skin.*signal)(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
}

}  // namespace

SkinWindowBehaviour::SkinWindowBehaviour(KvoSkin& skin)
    : m_skin(skin), m_endProgram([] { endProcessNow(0); }) {
    m_skin.installEventFilter(this);
    m_skin.TitleBar()->installEventFilter(this);
    m_skin.Captions()->installEventFilter(this);
    for (int index = 0; index < 3; ++index) m_skin.SysButton(index)->installEventFilter(this);
    connect(m_skin.SysButton(CloseButton), &Label::clicked, this,
            &SkinWindowBehaviour::closeClicked);
    connect(m_skin.SysButton(RollButton), &Label::clicked, this, &SkinWindowBehaviour::RollToggle);
    connect(m_skin.SysButton(MinimizeButton), &Label::clicked, this,
            &SkinWindowBehaviour::minimizeClicked);
    connect(m_skin.Timer1(), &PreciseTimer::timeout, this, &SkinWindowBehaviour::FitToParent);
}

void SkinWindowBehaviour::setProgramEnd(std::function<void()> endProgram) {
    m_endProgram = std::move(endProgram);
}

QWidget* SkinWindowBehaviour::host() const { return m_skin.parentWidget(); }

void SkinWindowBehaviour::FitToParent() {
    QWidget* window = host();
    if (!window) return;
    const QRect bounds = windowRect(window);
    m_skin.setGeometry(0, 0, bounds.width(), bounds.height());
    StripFrameStyles(window);
    if (bounds.x() + bounds.width() != 0 || bounds.y() + bounds.height() != 0) {
        m_skin.Timer1()->setEnabled(false);
    }
}

void SkinWindowBehaviour::StripFrameStyles(QWidget* window) {
    for (const FrameStyle style :
         {FrameStyle::Caption, FrameStyle::SystemMenu, FrameStyle::ThickFrame,
          FrameStyle::WindowEdge, FrameStyle::DialogModalFrame}) {
        ChangeWindowStyle(window, style, StyleChange::Remove);
    }
}

bool SkinWindowBehaviour::eventFilter(QObject* watched, QEvent* event) {
    QMouseEvent* mouse = asMouseEvent(event);
    if (!mouse) return false;
    if (watched == &m_skin) return surfaceEvent(mouse);
    if (watched == m_skin.TitleBar()) return titleBarEvent(mouse);
    if (watched == m_skin.Captions()) return captionsEvent(mouse);
    for (int index = 0; index < 3; ++index) {
        if (watched == m_skin.SysButton(index)) return sysButtonEvent(index, mouse);
    }
    return false;
}

bool SkinWindowBehaviour::surfaceEvent(QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            m_surfaceClick.press(*mouse);
            surfacePressed(mouse);
            return true;
        case QEvent::MouseMove:
            surfaceMoved(mouse);
            return true;
        case QEvent::MouseButtonRelease: {
            const bool click = m_surfaceClick.release(*mouse, m_skin.rect());
            surfaceReleased(mouse);
            if (click) emit m_skin.Click();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            emit m_skin.DblClick();
            return true;
        default:
            return false;
    }
}

bool SkinWindowBehaviour::titleBarEvent(QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            m_titleClick.press(*mouse);
            titlePressed(m_skin.TitleBar(), mouse);
            return true;
        case QEvent::MouseMove:
            markGlyph(-1);
            raise(m_skin, &KvoSkin::TitleMouseMove, mouse);
            return true;
        case QEvent::MouseButtonRelease: {
            const bool click = m_titleClick.release(*mouse, m_skin.TitleBar()->rect());
            raise(m_skin, &KvoSkin::TitleMouseUp, mouse);
            if (click) emit m_skin.TitleClick();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            MaximizeToggle();
            return true;
        default:
            return false;
    }
}

bool SkinWindowBehaviour::captionsEvent(QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            titlePressed(m_skin.Captions(), mouse);
            return true;
        case QEvent::MouseMove:
            markGlyph(-1);
            raise(m_skin, &KvoSkin::TitleMouseMove, mouse);
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
    }
}

bool SkinWindowBehaviour::sysButtonEvent(int index, QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseMove:
            if (!Rolling) markGlyph(index);
            return false;
        case QEvent::MouseButtonDblClick:
            // The second press of a double-click is no second click of the glyph.
            return true;
        default:
            return false;
    }
}

bool SkinWindowBehaviour::inCountingCornerZone(const QPointF& position) const {
    return m_skin.ChangeSize() && !Maximized &&
           inCornerZone(position.x() * TwipsPerPixel, position.y() * TwipsPerPixel, m_skin.Width(),
                        m_skin.Height());
}

void SkinWindowBehaviour::surfacePressed(QMouseEvent* event) {
    if (inCountingCornerZone(event->position())) BeginSizing();
    raise(m_skin, &KvoSkin::MouseDown, event);
}

void SkinWindowBehaviour::BeginSizing() {
    Sizing = true;
    SizeRect = windowRect(host());
    m_focusRect.draw(SizeRect);
}

void SkinWindowBehaviour::surfaceMoved(QMouseEvent* event) {
    markGlyph(-1);
    if (inCountingCornerZone(event->position())) {
        m_skin.setCursor(Qt::SizeFDiagCursor);
    } else {
        m_skin.unsetCursor();
    }
    if (Sizing) {
        m_focusRect.draw(SizeRect);
        SizeRect = sizingRect(windowRect(host()), event->position().x() * TwipsPerPixel,
                              event->position().y() * TwipsPerPixel);
        m_focusRect.draw(SizeRect);
    }
    raise(m_skin, &KvoSkin::MouseMove, event);
}

void SkinWindowBehaviour::surfaceReleased(QMouseEvent* event) {
    if (Sizing) {
        m_focusRect.draw(SizeRect);
        placeWindow(host(), SizeRect);
        FitToParent();
        Sizing = false;
        m_skin.RepaintFrame();
    }
    raise(m_skin, &KvoSkin::MouseUp, event);
}

void SkinWindowBehaviour::titlePressed(QWidget* pressed, QMouseEvent* event) {
    if (m_skin.MoveTo() && !Maximized) WindowDrag::start(pressed, event->globalPosition());
    raise(m_skin, &KvoSkin::TitleMouseDown, event);
}

// Shows glyph index in bold and the others regular; -1 leaves all of them regular.
void SkinWindowBehaviour::markGlyph(int index) {
    for (int glyph = 0; glyph < 3; ++glyph) m_skin.SysButton(glyph)->setBold(glyph == index);
}

void SkinWindowBehaviour::closeClicked() {
    bool cancel = false;
    emit m_skin.TitleEndbutton(cancel);
    // A handler that could not finish its work before the end (the host could not save)
    // may keep the program running through the argument, as the property can.
    if (!m_skin.Cancel() && !cancel) m_endProgram();
}

void SkinWindowBehaviour::minimizeClicked() {
    minimizeWindow(host());
    emit m_skin.TitleMinbutton();
}

void SkinWindowBehaviour::RollToggle() {
    QWidget* window = host();
    const QRect bounds = windowRect(window);
    if (Rolling) return;
    Rolling = true;
    if (m_skin.SysButton(RollButton)->text() == KvoSkin::RollUpGlyph) {
        SavedHeight = m_skin.Height();
        AnimHeight = SavedHeight;
        const int steps = rollUpSteps(m_skin.Height(), m_skin.TitleHeight());
        for (int step = 0; step < steps; ++step) {
            --AnimHeight;
            stepRoll(bounds);
        }
        setRollGlyph(KvoSkin::RollDownGlyph);
    } else {
        const int steps = SavedHeight - AnimHeight;
        for (int step = 0; step < steps; ++step) {
            ++AnimHeight;
            stepRoll(bounds);
        }
        setRollGlyph(KvoSkin::RollUpGlyph);
    }
    Rolling = false;
    emit m_skin.TitleRebutton();
}

// One twip of the roll animation. Events are handled between the steps, so the
// program's timers and clicks go on while the window rolls.
void SkinWindowBehaviour::stepRoll(const QRect& window) {
    placeWindow(host(), rollBounds(window.topLeft(), m_skin.Width(), AnimHeight));
    QCoreApplication::processEvents();
}

void SkinWindowBehaviour::setRollGlyph(const QString& glyph) {
    Label* button = m_skin.SysButton(RollButton);
    button->setText(glyph);
    button->adjustSize();
}

void SkinWindowBehaviour::MaximizeToggle() {
    if (!m_skin.ChangeSize() || Rolling) return;
    if (m_skin.SysButton(RollButton)->text() == KvoSkin::RollDownGlyph) {
        RollToggle();
        return;
    }
    QWidget* window = host();
    const QRect bounds = windowRect(window);
    if (RestoreBounds == QRect()) {
        RestoreBounds = bounds;
        placeWindowOnTop(window, maximizedBounds(screenSize(), taskbarHeight()));
        Maximized = true;
    } else {
        placeWindowOnTop(window, RestoreBounds);
        RestoreBounds = QRect();
        Maximized = false;
    }
    FitToParent();
    m_skin.RepaintFrame();
    emit m_skin.TitleDblClick();
}
