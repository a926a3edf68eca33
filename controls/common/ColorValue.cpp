#include "ColorValue.h"

#include "controls/forms/ClassicLook.h"

namespace {

constexpr std::uint32_t SystemColorFlag = 0x8000'0000;

}  // namespace

QColor colorFromValue(std::uint32_t value) {
    if (value & SystemColorFlag) return classicSystemColor(value & 0xFF);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}
