#include "SkinGeometry.h"

#include <algorithm>
#include <cmath>

#include "controls/forms/Twips.h"

bool inCornerZone(double x, double y, double width, double height) {
    constexpr double Corner = 100;
    return x > width - Corner && y > height - Corner;
}

QRect sizingRect(const QRect& window, double x, double y) {
    return {window.topLeft(), QSize(std::max(twipsToPixels(x), SmallestSizedWindow.width()),
                                    std::max(twipsToPixels(y), SmallestSizedWindow.height()))};
}

QRect maximizedBounds(QSize screen, int taskbarHeight) {
    constexpr int ExtraWidth = 5;
    return {0, 0, screen.width() + ExtraWidth, screen.height() - taskbarHeight};
}

QRect rollBounds(QPoint topLeft, double width, double height) {
    return {topLeft, QSize(twipsToPixels(width), twipsToPixels(height))};
}
