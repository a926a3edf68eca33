#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

class QWidget;

// Moves a widget inside its container with the mouse, from a press on the widget or one
// of its children until the button is released, as the window system moves a child
// window by its caption: the widget follows the mouse's travel and may leave the
// container's visible area.
class ChildWindowDrag : public QObject {
    Q_OBJECT

public:
    // Starts moving the child; the press on the pressed widget was at the given screen
    // position. Returns at once: the move goes on while events are handled.
    static void start(QWidget* child, QWidget* pressed, const QPointF& pressPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChildWindowDrag(QWidget* child, QWidget* pressed, const QPointF& pressPosition);
    void finish(QObject* watched);

    QWidget* m_child;
    QPointF m_pressPosition;
    QPoint m_childStart;
};
