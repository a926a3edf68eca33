#include "Fonts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

QStringList familiesFor(const QString& family) {
    if (family == QStringLiteral("微软雅黑")) {
        return {family, QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("WenQuanYi Micro Hei")};
    }
    if (family == QStringLiteral("宋体")) {
        return {family, QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")};
    }
    return {family, QStringLiteral("Noto Sans CJK SC")};
}

// The layouts were made at 96 dots per inch: a point is 96/72 of a layout pixel.
constexpr double LayoutPixelsPerPoint = 96.0 / 72.0;

}  // namespace

// Sized in the layout's pixels, as everything else in the windows is: a size in points
// follows the logical DPI that the desktop reports, and where Qt rounds its scaling or does
// none (Xft.dpi 120 to 192) that DPI is not the layout's, and text in points outgrows or
// falls short of labels and boxes that are sized in pixels.
QFont layoutFont(const QString& family, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(familiesFor(family));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * LayoutPixelsPerPoint))));
    font.setBold(bold);
    return font;
}

QFont defaultLayoutFont() { return layoutFont(QStringLiteral("宋体"), 9); }

QFont scaledFont(const QFont& font, double factor) {
    QFont scaled = font;
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * factor);
    } else {
        // Whole pixels, rounded down so that scaled text stays within what was scaled with it;
        // a hair added so that a factor that gives a whole number in theory gives it here.
        constexpr double Hair = 1e-9;
        scaled.setPixelSize(
            std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor + Hair))));
    }
    return scaled;
}
