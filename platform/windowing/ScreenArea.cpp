#include "ScreenArea.h"

#include <QGuiApplication>
#include <QScreen>

QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

int taskbarHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() - screen->availableGeometry().height() : 0;
}
