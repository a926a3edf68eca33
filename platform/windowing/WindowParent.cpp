#include "WindowParent.h"

#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include "WindowStateStyles.h"

QRect windowScreenRect(const QWidget* window) {
    if (window->isWindow()) return window->frameGeometry();
    return {window->mapToGlobal(QPoint(0, 0)), window->size()};
}

void setWindowParent(QWidget* window, QWidget* container) {
    const StateStyles styles = stateStyles(window);
    if (container) {
        window->setParent(container, Qt::Widget);
    } else {
        const Qt::WindowFlags type =
            styles.testFlag(StateStyle::ToolWindow) ? Qt::Tool : Qt::Window;
        window->setParent(nullptr, type | Qt::FramelessWindowHint);
    }
    // A widget that left a disabled container would stay disabled with it; a window
    // keeps only its own state.
    setStateStyles(window, styles);
}

void placeTopmost(QWidget* window, QPoint topLeft) {
    const Qt::WindowFlags flags = window->windowFlags() | Qt::WindowStaysOnTopHint;
    if (flags != window->windowFlags()) {
        if (QWindow* handle = window->windowHandle()) {
            // Through the widget the change would hide a shown window.
            window->overrideWindowFlags(flags);
            handle->setFlags(flags);
        } else {
            window->setWindowFlags(flags);
        }
    }
    window->move(topLeft);
    window->raise();
}

void showWindowAsync(QWidget* window, bool shown) {
    QMetaObject::invokeMethod(
        window,
        [window, shown] {
            if (shown) {
                window->showNormal();
            } else {
                window->hide();
            }
        },
        Qt::QueuedConnection);
}
