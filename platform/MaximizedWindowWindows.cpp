#include <QWidget>

#include "MaximizedWindow.h"

// Qt for Windows shows a tool window without activating it, and in doing so drops the
// maximised state it was asked for: the window would open at its own size. A window that
// is already shown maximises as any window does.
void showMaximizedWindow(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    window->show();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}
