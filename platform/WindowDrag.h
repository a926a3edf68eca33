#pragma once

#include <QObject>
#include <QPointF>

class QWidget;

// Moves a top-level window with the mouse, from a press on one of its widgets until
// the button is released. Once the mouse has moved past the drag distance, the window
// system's own move takes over where it offers one; where it refuses, the window follows
// the mouse moves that the pressed widget gets. Waiting for the first real move keeps
// double-clicks on the widget intact: a window manager that moves the window holds the
// pointer until the release and would swallow the second click.
class WindowDrag : public QObject {
    Q_OBJECT

public:
    // Arms a drag of the pressed widget's window; the press was at the given screen
    // position. Returns at once: the move goes on while events are handled.
    static void start(QWidget* pressed, const QPointF& pressPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { Armed, Following };

    WindowDrag(QWidget* pressed, const QPointF& pressPosition);
    void finish(QObject* watched);

    QWidget* m_window;
    QPointF m_pressPosition;
    QPoint m_windowStart;
    Stage m_stage = Stage::Armed;
};
