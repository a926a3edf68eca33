#include "DisplayFrame.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

int displayFrameInterval(const QScreen* display) {
    const qreal rate = display && display->refreshRate() > 1 ? display->refreshRate() : 60;
    return std::max(1, static_cast<int>(std::floor(1000 / rate)));
}
