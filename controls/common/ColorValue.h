#pragma once

#include <QColor>
#include <cstdint>

// A stored colour value: 0x00BBGGRR for an RGB colour, or 0x800000nn for the window
// system's colour number nn, in its classic value whatever the desktop's palette
// (controls/forms/ClassicLook.h).
QColor colorFromValue(std::uint32_t value);

// 0x00BBGGRR of an RGB colour.
constexpr std::uint32_t rgbValue(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16;
}
