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

}  // namespace

QFont layoutFont(const QString& family, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(familiesFor(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont defaultLayoutFont() { return layoutFont(QStringLiteral("宋体"), 9); }

QFont scaledFont(const QFont& font, double factor) {
    QFont scaled = font;
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * factor);
    } else {
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    }
    return scaled;
}
