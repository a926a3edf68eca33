#include <QScreen>
#include <QWidget>

#include "MaximizedWindow.h"

// Windows maximises a window on the screen that holds the most of it, so the window is
// put there first. Qt for Windows shows a tool window without activating it, and in doing
// so drops the maximised state it was asked for: the window would open at its own size. A
// window that is already shown maximises as any window does.
void showMaximizedWindow(QWidget* window, QScreen* screen) {
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    window->setGeometry(screen->availableGeometry());
    window->show();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}
