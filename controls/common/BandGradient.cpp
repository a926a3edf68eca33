#include "BandGradient.h"

#include <cmath>

#include "ColorText.h"
#include "ColorValue.h"
#include "controls/forms/Twips.h"
#include "controls/forms/TwipsSurface.h"

namespace {

constexpr double DarkeningPerLine = 0.1;

int roundChannel(double channel) { return static_cast<int>(std::nearbyint(channel)); }

bool isChannel(int channel) { return channel >= 0 && channel <= 255; }

}  // namespace

std::vector<BandLine> bandLines(std::uint32_t colour, std::int32_t step, double height) {
    std::vector<BandLine> lines;
    if (step <= 0) return lines;
    RgbChannels channels = splitRgbText(ColorToRgbText(colour));
    const double lastIndex = height / step;
    for (std::int32_t index = 0; index <= lastIndex; ++index) {
        const int red = roundChannel(channels.red);
        const int green = roundChannel(channels.green);
        const int blue = roundChannel(channels.blue);
        if (isChannel(red) && isChannel(green) && isChannel(blue)) {
            lines.push_back(
                {static_cast<float>(step) * static_cast<float>(index), QColor(red, green, blue)});
        }
        if (channels.red > 0 && channels.green > 0 && channels.blue > 0) {
            channels.red -= DarkeningPerLine;
            channels.green -= DarkeningPerLine;
            channels.blue -= DarkeningPerLine;
        }
    }
    return lines;
}

void paintBands(TwipsSurface& surface, std::uint32_t colour, std::int32_t step, double width,
                double height) {
    surface.clear(colorFromValue(colour));
    const std::vector<BandLine> lines = bandLines(colour, step, height);
    // Where several lines fall on one pixel row the last of them covers the others, so
    // only that one is drawn: the picture is the same at a third of the cost for the
    // main window's five-twip step.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const BandLine& line = lines[index];
        const bool covered =
            index + 1 < lines.size() && twipsToPixels(lines[index + 1].y) == twipsToPixels(line.y);
        if (!covered) surface.line(0, line.y, width, line.y, line.colour);
    }
}
