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
      m_windowStart(moved->pos()),
      m_stage(stage) {
    pressed->installEventFilter(this);
}

void WindowDrag::finish(QObject* watched) {
    watched->removeEventFilter(this);
    deleteLater();
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove: {
            // Screen positions, since the pressed widget moves along with the window.
            const auto* move = static_cast<QMouseEvent*>(event);
            const QPointF travelled = move->globalPosition() - m_pressPosition;
            if (m_stage == Stage::Armed) {
                if (travelled.manhattanLength() < QApplication::startDragDistance()) break;
                // The window first catches up with the mouse, so that the part of it
                // under the pointer is the part that was pressed.
                m_window->move(m_windowStart + travelled.toPoint());
                QWindow* handle = m_window->windowHandle();
                if (handle && handle->startSystemMove()) {
                    finish(watched);
                    break;
                }
                m_stage = Stage::Following;
            }
            m_window->move(m_windowStart + travelled.toPoint());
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
