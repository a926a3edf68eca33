#include "SkinGeometry.h"

#include <algorithm>
#include <cmath>

#include "controls/forms/Twips.h"

bool inCornerZone(double x, double y, double width, double height) {
    constexpr double Corner = 100;
    return x > width - Corner && y > height - Corner;
}

QRect sizingRect(const QRect& window, double x, double y) {
    constexpr int MinimumWidth = 200;
    constexpr int MinimumHeight = 180;
    return {window.topLeft(), QSize(std::max(twipsToPixels(x), MinimumWidth),
                                    std::max(twipsToPixels(y), MinimumHeight))};
}

QRect maximizedBounds(QSize screen, int taskbarHeight) {
    constexpr int ExtraWidth = 5;
    return {0, 0, screen.width() + ExtraWidth, screen.height() - taskbarHeight};
}

QRect rollBounds(QPoint topLeft, double width, double height) {
    return {topLeft, QSize(twipsToPixels(width), twipsToPixels(height))};
}
