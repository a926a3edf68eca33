#include "DisplayFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

int displayFrameInterval(const QWidget* widget) {
    const QScreen* display = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const qreal rate = display && display->refreshRate() > 1 ? display->refreshRate() : 60;
    return std::max(1, static_cast<int>(std::floor(1000 / rate)));
}
