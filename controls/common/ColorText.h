#pragma once

#include <QString>
#include <cstdint>

// The red, green and blue numbers of a colour value as the band gradient works with
// them: real numbers, so that a band can darken by a tenth at a time.
struct RgbChannels {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// "red,green,blue" in decimal, red from the low byte of 0x00BBGGRR. The value is taken
// as a signed 32-bit number, so a system colour (top bit set) gives negative numbers.
QString ColorToRgbText(std::uint32_t colour);

// The three channels of a text that ColorToRgbText gave; a part that is missing or not
// a number reads as 0.
RgbChannels splitRgbText(const QString& text);
