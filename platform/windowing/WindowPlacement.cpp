#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "WindowFrameStyles.h"

bool programPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void resizeFromCorner(QWidget* window, const QSize& minimum) {
    window->setMinimumSize(minimum);
    if (QWindow* handle = window->windowHandle()) {
        handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
    }
}

void setMaximized(QWidget* window, bool maximized, const QRect& bounds) {
    if (programPlacesWindows()) {
        placeWindowOnTop(window, bounds);
        return;
    }
    constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    QWindow* handle = window->windowHandle();
    if (!maximized) {
        // A compositor that granted the maximised state leaves the watch below waiting.
        if (handle) QObject::disconnect(handle, &QWindow::windowStateChanged, window, nullptr);
        window->setWindowState(window->windowState() & ~Enlarged);
        return;
    }
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    // A compositor without a maximised state (sway) answers with the window's old state.
    // The window then goes full screen, the only state that puts it over the screen.
    if (!handle) return;
    QObject::connect(
        handle, &QWindow::windowStateChanged, window,
        [window](Qt::WindowState state) {
            if (state == Qt::WindowNoState) {
                window->setWindowState(window->windowState() | Qt::WindowFullScreen);
            }
        },
        Qt::SingleShotConnection);
}

QRect windowRect(const QWidget* window) { return window->frameGeometry(); }

void placeWindow(QWidget* window, const QRect& bounds) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    window->setGeometry(bounds.marginsRemoved(frame));
}

void placeWindowOnTop(QWidget* window, const QRect& bounds) {
    placeWindow(window, bounds);
    bringToTop(window);
}

void minimizeWindow(QWidget* window) { window->showMinimized(); }

QPoint centredPosition(const QSize& window, const QRect& available) {
    const QPoint centred(available.left() + (available.width() - window.width()) / 2,
                         available.top() + (available.height() - window.height()) / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void keepWindowOnScreen(QWidget* window) {
    const auto keep = [window] {
        if (!window->isVisible() || !window->screen()) return;
        const QRect outer = windowRect(window);
        const QPoint kept = keptOnScreen(outer, window->screen()->availableGeometry());
        if (kept != outer.topLeft()) window->move(kept);
    };
    const auto watch = [window, keep](QScreen* screen) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, window, keep);
    };
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, window, watch);
    // Qt moves the windows of a removed screen to another screen only after it announces
    // the removal. So the window is checked once that has happened.
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, window,
                     [window, keep] { QTimer::singleShot(0, window, keep); });
}

QPoint keptOnScreen(const QRect& window, const QRect& available) {
    const int x = std::min(window.left(), available.left() + available.width() - window.width());
    const int y = std::min(window.top(), available.top() + available.height() - window.height());
    return {std::max(x, available.left()), std::max(y, available.top())};
}
