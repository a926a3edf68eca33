#pragma once

#include <QObject>
#include <QPointF>

class QWidget;

// Moves a window with the mouse, from a press on one of its widgets until the button
// is released.
//
// A top-level window: once the mouse has moved past the drag distance, the window follows
// the mouse moves that the pressed widget gets, keeping the point that was pressed under
// the pointer, and the window system's own move takes over where it offers one: at the
// next move that finds the pointer on that point, or that finds the window not where it
// was put, since tiling window managers and Wayland compositors carry out no move but
// their own. Waiting for the first real move keeps double-clicks on the widget intact: a
// window manager that moves the window holds the pointer until the release and would
// swallow the second click.
//
// A child window inside its container follows the mouse's travel from the first move,
// as the window system moves a child window by its caption, and may leave the
// container's visible area.
class WindowDrag : public QObject {
    Q_OBJECT

public:
    // Arms a drag of the pressed widget's top-level window; the press was at the given
    // screen position. Returns at once: the move goes on while events are handled.
    static void start(QWidget* pressed, const QPointF& pressPosition);
    // Starts moving a child window inside its container, the same way.
    static void startInContainer(QWidget* child, QWidget* pressed, const QPointF& pressPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { Armed, Following };

    WindowDrag(QWidget* moved, QWidget* pressed, const QPointF& pressPosition, Stage stage);
    void finish(QObject* watched);
    bool handOver();

    QWidget* m_window;
    QPointF m_pressPosition;
    // The pressed point in the pressed widget, which moves along with the window.
    QPointF m_grip;
    QPoint m_windowStart;
    // Where the pointer was when the window was last put under it.
    QPointF m_placedAt;
    Stage m_stage;
    bool m_systemMoveOffered = true;
};
