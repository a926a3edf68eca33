#include "WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

void WindowDrag::start(QWidget* pressed, const QPointF& pressPosition) {
    new WindowDrag(pressed->window(), pressed, pressPosition, Stage::Armed);
}

void WindowDrag::startInContainer(QWidget* child, QWidget* pressed, const QPointF& pressPosition) {
    new WindowDrag(child, pressed, pressPosition, Stage::Following);
}

WindowDrag::WindowDrag(QWidget* moved, QWidget* pressed, const QPointF& pressPosition, Stage stage)
    : QObject(pressed),
      m_window(moved),
      m_pressPosition(pressPosition),
      m_grip(pressed->mapFromGlobal(pressPosition)),
      m_windowStart(moved->pos()),
      m_stage(stage) {
    pressed->installEventFilter(this);
}

void WindowDrag::finish(QObject* watched) {
    watched->removeEventFilter(this);
    deleteLater();
}

// The window system's move keeps the window's offset to the pointer as the last pointer
// event in the window found it, taken against where the window was last put. That holds
// once the window has caught up with the pointer, so the move is handed over at a move
// that finds the pointer on the grabbed point. A window system that does not let the
// window move itself moves it only by its own move, which is handed over at once.
bool WindowDrag::handOver() {
    QWindow* handle = m_window->windowHandle();
    if (!m_systemMoveOffered || !handle) return false;
    m_systemMoveOffered = handle->startSystemMove();
    return m_systemMoveOffered;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove: {
            // Screen positions, since the pressed widget moves along with the window.
            const auto* move = static_cast<QMouseEvent*>(event);
            const QPointF travelled = move->globalPosition() - m_pressPosition;
            if (m_stage == Stage::Armed) {
                if (travelled.manhattanLength() < QApplication::startDragDistance()) break;
                m_stage = Stage::Following;
            } else {
                // Where the window stands as it was put, the pointer's offset from the
                // grabbed point is its travel since then.
                const QPointF offset = move->position() - m_grip;
                const bool caughtUp = offset.isNull();
                const bool whereItWasPut = offset == move->globalPosition() - m_placedAt;
                if ((caughtUp || !whereItWasPut) && handOver()) {
                    finish(watched);
                    break;
                }
            }
            m_window->move(m_windowStart + travelled.toPoint());
            m_placedAt = move->globalPosition();
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            finish(watched);
            break;
        default:
            break;
    }
    return false;
}
