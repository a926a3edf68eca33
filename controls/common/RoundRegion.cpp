#include "RoundRegion.h"

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// How far each pixel row of the lower half of the corner ellipse lies inside the
// rectangle's left edge, from the ellipse's middle row down to its last row. The rows
// are traced with Zingl's integer ellipse walk, stepping outwards on the error term, so
// that the corners match the window system's pixel for pixel.
std::vector<int> lowerHalfInsets(int ellipseWidth, int ellipseHeight) {
    const std::int64_t a = ellipseWidth - 1;
    const std::int64_t b = ellipseHeight - 1;
    const std::int64_t stepX = 8 * b * b;
    const std::int64_t stepY = 8 * a * a;
    std::int64_t errorX = 4 * b * b * (1 - a);
    std::int64_t errorY = 4 * a * a * (1 + b % 2);
    std::int64_t error = errorX + errorY + a * a * (b % 2);

    std::vector<int> insets(static_cast<std::size_t>(ellipseHeight), 0);
    int x = 0;
    int row = ellipseHeight / 2;
    while (x <= ellipseWidth / 2) {
        const std::int64_t twice = 2 * error;
        if (twice >= errorX) {
            ++x;
            errorX += stepX;
            error += errorX;
        }
        if (twice <= errorY) {
            if (row + 1 >= ellipseHeight) break;
            ++row;
            errorY += stepY;
            error += errorY;
            insets[static_cast<std::size_t>(row)] = x;
        }
    }
    return insets;
}

}  // namespace

QRegion roundRectRegion(int right, int bottom, int ellipseWidth, int ellipseHeight) {
    const int width = right - 1;
    const int height = bottom - 1;
    if (width <= 0 || height <= 0) return {};
    ellipseWidth = std::min(width, std::abs(ellipseWidth));
    ellipseHeight = std::min(height, std::abs(ellipseHeight));
    if (ellipseWidth < 2 || ellipseHeight < 2) return QRegion(0, 0, width, height);

    const std::vector<int> insets = lowerHalfInsets(ellipseWidth, ellipseHeight);
    const int middle = ellipseHeight / 2;
    const auto rowSpan = [&](int y, int inset) { return QRect(inset, y, width - 2 * inset, 1); };

    QRegion region;
    // The top rows mirror the bottom half of the ellipse.
    for (int row = 0; row < middle; ++row) {
        region += rowSpan(row, insets[static_cast<std::size_t>(ellipseHeight - 1 - row)]);
    }
    region += QRect(0, middle, width, height - ellipseHeight + 1);
    for (int row = middle + 1; row < ellipseHeight; ++row) {
        region += rowSpan(height - ellipseHeight + row, insets[static_cast<std::size_t>(row)]);
    }
    return region;
}
