#include "ColorText.h"

#include <QStringList>

QString ColorToRgbText(std::uint32_t colour) {
    // C++ division truncates towards zero and its remainder takes the dividend's sign,
    // which is what the stored colour values have always been split with.
    const auto value = static_cast<std::int32_t>(colour);
    const std::int32_t red = value % 256;
    const std::int32_t green = value / 256 % 256;
    const std::int32_t blue = value / 256 / 256;
    return QStringLiteral("%1,%2,%3").arg(red).arg(green).arg(blue);
}

RgbChannels splitRgbText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    const auto channel = [&parts](qsizetype index) {
        return index < parts.size() ? parts[index].toDouble() : 0.0;
    };
    return {channel(0), channel(1), channel(2)};
}
