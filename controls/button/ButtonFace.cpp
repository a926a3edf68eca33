#include "ButtonFace.h"

#include <cmath>

#include "controls/forms/Twips.h"

namespace {

int roundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

std::vector<QColor> gradientLineColors(const QColor& base, double height, double step) {
    constexpr double Darkening = 0.5;
    double red = base.red();
    double green = base.green();
    double blue = base.blue();
    std::vector<QColor> colors;
    for (int i = 0; i <= height / step; ++i) {
        colors.emplace_back(roundHalfToEven(red), roundHalfToEven(green), roundHalfToEven(blue));
        if (red > 0 && blue > 0 && green > 0) {
            red -= Darkening;
            green -= Darkening;
            blue -= Darkening;
        }
    }
    return colors;
}

std::vector<QPoint> cornerPixels(int n, int wp, int hp) {
    const int m = n + 1;
    std::vector<QPoint> pixels;
    for (int i = 1; i <= m; ++i) {
        pixels.emplace_back(m - 1 - i, i - 1);
        pixels.emplace_back(m - 1 - i, hp - 1 - i);
        pixels.emplace_back(wp - m - 1 + i, i - 1);
        pixels.emplace_back(wp - m - 1 + i, hp - 1 - i);
    }
    return pixels;
}

bool cursorOutside(QPoint cursor, double width, double height) {
    return cursor.x() < 0 || cursor.y() < 0 || cursor.x() > width / TwipsPerPixel ||
           cursor.y() > height / TwipsPerPixel;
}
