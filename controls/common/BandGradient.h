#pragma once

#include <QColor>
#include <cstdint>
#include <vector>

class TwipsSurface;

// One horizontal line of the band gradient: where it lies, in twips from the top, and
// its colour.
struct BandLine {
    double y = 0;
    QColor colour;
};

// The lines of the band gradient over a surface of the given height: one every step
// twips from the top, starting in the base colour and darkening by a tenth of a unit
// per channel and line, all channels together, until one channel reaches zero. A step
// of 0 or less gives no line; so does a base colour whose channels are not plain RGB
// numbers (a system colour), since no line colour can be made from them.
std::vector<BandLine> bandLines(std::uint32_t colour, std::int32_t step, double height);

// Clears the surface to the base colour and draws the band lines across its width.
void paintBands(TwipsSurface& surface, std::uint32_t colour, std::int32_t step, double width,
                double height);
