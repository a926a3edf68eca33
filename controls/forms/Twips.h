#pragma once

#include <QRect>
#include <cmath>

// Positions and sizes are kept in twips, 15 to a logical pixel; a fractional pixel
// rounds to the nearest whole one, an exact half to the even neighbour.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::nearbyint(twips / TwipsPerPixel));
}

inline int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
