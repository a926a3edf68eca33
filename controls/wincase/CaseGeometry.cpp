#include "CaseGeometry.h"

#include <cmath>

#include "controls/forms/Twips.h"

namespace {

int rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

TitleButtonLefts titleButtonLefts(double width, bool rollShown, bool closeShown) {
    constexpr double CloseInset = 500;
    constexpr double RollInset = 900;
    if (rollShown && !closeShown) return {width - CloseInset, std::nullopt};
    return {width - RollInset, width - CloseInset};
}

bool inSizingCorner(double x, double y, double width, double height) {
    constexpr double Corner = 100;
    return width - Corner < x && x < width && height - Corner < y && y < height;
}

double sizeAfterResize(double size) {
    constexpr double Minimum = 2000;
    constexpr double Reset = 2050;
    return size < Minimum ? Reset : size;
}

QPoint popOutPosition(const QRect& container, double width, double height) {
    constexpr double Half = 2.0 * TwipsPerPixel;
    return {rounded(container.width() / 2.0 - width / Half + container.left()),
            rounded(container.height() / 2.0 - height / Half + container.top())};
}
