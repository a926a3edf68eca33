#include "SkinLook.h"

#include <cmath>

#include "controls/forms/Twips.h"
#include "controls/forms/TwipsSurface.h"

std::array<std::optional<double>, 3> glyphLefts(double width, const std::array<bool, 3>& visible) {
    constexpr double RightInset = 500;
    constexpr double Pitch = 350;
    std::array<std::optional<double>, 3> lefts;
    int placed = 0;
    for (std::size_t index = 0; index < visible.size(); ++index) {
        if (!visible[index]) continue;
        lefts[index] = width - RightInset - placed * Pitch;
        ++placed;
    }
    return lefts;
}

double glyphTop(double titleHeight, double labelHeight) {
    return titleHeight / 2 - labelHeight / 3;
}

QPoint iconPixelPosition(double titleHeight) {
    constexpr int Left = 10;
    return {Left, static_cast<int>(std::nearbyint(titleHeight / 30 - 9))};
}

void drawCutFrame(TwipsSurface& dc, int count, int width, int height, const QColor& colour) {
    // The outline stops short of the last column and row, which the rounded region
    // leaves out.
    constexpr double OutlineInset = 25;
    const int w = twipsToPixels(width);
    const int h = twipsToPixels(height);
    const int n = count + 1;
    dc.outline(0, 0, w * TwipsPerPixel - OutlineInset, h * TwipsPerPixel - OutlineInset, colour);
    for (int k = 1; k <= n; ++k) {
        dc.setPixel(n - k - 1, k - 1, colour);
        dc.setPixel(n - k - 1, h - k - 1, colour);
        dc.setPixel(w - n + k - 1, k - 1, colour);
        dc.setPixel(w - n + k - 1, h - k - 1, colour);
    }
}

void drawTitleSeparators(TwipsSurface& dc, int width, int titleHeight) {
    constexpr double Left = 30;
    constexpr double RightInset = 40;
    constexpr double HighlightDrop = 12;
    const QColor highlight(200, 200, 200);
    const QColor shadow(70, 70, 70);
    const double right = twipsToPixels(width) * TwipsPerPixel - RightInset;
    dc.line(Left, titleHeight + HighlightDrop, right, titleHeight + HighlightDrop, highlight);
    dc.line(Left, titleHeight, right, titleHeight, shadow);
}
