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
      m_pressed(pressed),
      m_handle(moved->isWindow() ? moved->windowHandle() : nullptr),
      m_pressPosition(pressPosition),
      m_grip(pressed->mapFromGlobal(pressPosition)),
      m_windowStart(moved->pos()),
      m_stage(stage) {
    pressed->installEventFilter(this);
    if (m_handle) m_handle->installEventFilter(this);
}

void WindowDrag::finish() {
    m_pressed->removeEventFilter(this);
    if (m_handle) m_handle->removeEventFilter(this);
    deleteLater();
}

// The window system's move keeps the offset between the window and the pointer that the
// last pointer event in the window showed, measured from where the window was last put.
// That offset is right once the window has caught up with the pointer, so the move is
// handed over at a move that finds the pointer on the grabbed point. Some window systems
// do not let a window move itself. There the window moves only by the system's own move,
// which is handed over as soon as that shows.
bool WindowDrag::handOver() {
    if (!m_systemMoveOffered || !m_handle) return false;
    m_systemMoveOffered = m_handle->startSystemMove();
    return m_systemMoveOffered;
}

// Whether the window has not gone where it was put. Once the window system has said that
// the window went there, the pointer's offset from the grabbed point is the pointer's
// travel since then. Before that, a move may still find the window at its old place. If
// the mouse moves twice without word from the window system, the window did not move.
bool WindowDrag::leftBehind(const QMouseEvent& move) const {
    constexpr int UnansweredMoves = 2;
    if (!m_answered) return m_unansweredMoves >= UnansweredMoves;
    return move.position() - m_grip != move.globalPosition() - m_placedAt;
}

void WindowDrag::follow(const QPointF& pointer) {
    const QPoint target = m_windowStart + (pointer - m_pressPosition).toPoint();
    m_placedAt = pointer;
    if (target == m_window->pos()) return;
    m_window->move(target);
    m_askedAt = m_window->geometry().topLeft();
    m_answered = false;
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
            if (watched == m_handle && static_cast<QMoveEvent*>(event)->pos() == m_askedAt) {
                m_answered = true;
                m_unansweredMoves = 0;
            }
            break;
        case QEvent::MouseMove: {
            if (watched != m_pressed) break;
            // Screen positions, since the pressed widget moves along with the window.
            const auto* move = static_cast<QMouseEvent*>(event);
            if (m_stage == Stage::Armed) {
                const QPointF travelled = move->globalPosition() - m_pressPosition;
                if (travelled.manhattanLength() < QApplication::startDragDistance()) break;
                m_stage = Stage::Following;
            } else {
                if (!m_answered) ++m_unansweredMoves;
                if ((move->position() == m_grip || leftBehind(*move)) && handOver()) {
                    finish();
                    break;
                }
            }
            follow(move->globalPosition());
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (watched == m_pressed) finish();
            break;
        default:
            break;
    }
    return false;
}
