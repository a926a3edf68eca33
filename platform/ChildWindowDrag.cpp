#include "ChildWindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

void ChildWindowDrag::start(QWidget* child, QWidget* pressed, const QPointF& pressPosition) {
    new ChildWindowDrag(child, pressed, pressPosition);
}

ChildWindowDrag::ChildWindowDrag(QWidget* child, QWidget* pressed, const QPointF& pressPosition)
    : QObject(pressed), m_child(child), m_pressPosition(pressPosition), m_childStart(child->pos()) {
    pressed->installEventFilter(this);
}

void ChildWindowDrag::finish(QObject* watched) {
    watched->removeEventFilter(this);
    deleteLater();
}

bool ChildWindowDrag::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove: {
            // Screen positions, since the pressed widget moves along with the child.
            const auto* move = static_cast<QMouseEvent*>(event);
            m_child->move(m_childStart + (move->globalPosition() - m_pressPosition).toPoint());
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
