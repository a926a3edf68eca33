#include "ImagePixels.h"

#include <cstdint>
#include <cstring>

namespace {

// Each of the four channels times alpha / 255, rounded, two channels per multiply.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t alpha) {
    std::uint32_t redBlue = (pixel & 0xff00ff) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0xff00ff) * alpha;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

}  // namespace

void copyPixels(const QImage& from, QImage& to, const QRect& area) {
    const QRect inside = area.intersected(to.rect()).intersected(from.rect());
    if (inside.isEmpty()) return;
    const auto bytes = static_cast<std::size_t>(inside.width()) * 4;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::memcpy(to.scanLine(y) + inside.left() * 4, from.constScanLine(y) + inside.left() * 4,
                    bytes);
    }
}

void blendOver(const QImage& source, QImage& target, QPoint topLeft, const QRect& clip) {
    const QRect area = QRect(topLeft, source.size()).intersected(clip).intersected(target.rect());
    if (area.isEmpty()) return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(source.constScanLine(y - topLeft.y())) +
            (area.left() - topLeft.x());
        auto* to = reinterpret_cast<std::uint32_t*>(target.scanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x) {
            const std::uint32_t alpha = from[x] >> 24;
            if (alpha == 255) {
                to[x] = from[x];
            } else if (alpha != 0) {
                to[x] = from[x] + scaled(to[x], 255 - alpha);
            }
        }
    }
}
