#include "WindowPlacement.h"

#include <QWidget>
#include <algorithm>

#include "WindowFrameStyles.h"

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
