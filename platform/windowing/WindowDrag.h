#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

class QMouseEvent;
class QWidget;

// Moves a window with the mouse, from a press on one of its widgets until the button
// is released.
//
// A top-level window starts to move once the mouse has moved past the drag distance. It
// then follows the mouse moves that the pressed widget gets, and keeps the pressed point
// under the pointer. The window system's own move takes over where it offers one: at the
// first move that finds the pointer on that point, or that finds the window somewhere
// other than where it was put. Tiling window managers and Wayland compositors carry out
// no move but their own. Nothing moves before the drag distance, so that a double-click
// on the widget still works: a window manager that moves the window holds the pointer
// until the release, and would swallow the second click.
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
    void finish();
    bool handOver();
    bool leftBehind(const QMouseEvent& move) const;
    void follow(const QPointF& pointer);

    QWidget* m_window;
    QWidget* m_pressed;
    // The window's native window, which hears where the window system put the window.
    QPointer<QWindow> m_handle;
    QPointF m_pressPosition;
    // The pressed point in the pressed widget, which moves along with the window.
    QPointF m_grip;
    QPoint m_windowStart;
    // Where the pointer was when the window was last put under it, and where the window
    // was asked to go then.
    QPointF m_placedAt;
    QPoint m_askedAt;
    // Whether the window system has said that the window went there, and how many moves
    // of the mouse it has let pass without saying so.
    bool m_answered = false;
    int m_unansweredMoves = 0;
    Stage m_stage;
    bool m_systemMoveOffered = true;
};
