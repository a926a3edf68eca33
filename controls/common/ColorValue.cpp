#include "ColorValue.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr std::uint32_t SystemColorFlag = 0x8000'0000;

// The palette role that stands for each of the window system's colour numbers.
QPalette::ColorRole roleOf(std::uint32_t number) {
    switch (number) {
        case 0:   // scroll bar
        case 16:  // button shadow
            return QPalette::Mid;
        case 1:   // desktop
        case 12:  // application workspace
            return QPalette::Dark;
        case 2:   // active caption
        case 13:  // highlight
            return QPalette::Highlight;
        case 4:   // menu
        case 15:  // button face
            return QPalette::Button;
        case 5:  // window
            return QPalette::Base;
        case 6:   // window frame
        case 21:  // dark shadow
            return QPalette::Shadow;
        case 9:   // caption text
        case 14:  // highlighted text
            return QPalette::HighlightedText;
        case 17:  // grey text
            return QPalette::PlaceholderText;
        case 18:  // button text
            return QPalette::ButtonText;
        case 20:  // button highlight
            return QPalette::Light;
        case 22:  // light
            return QPalette::Midlight;
        case 23:  // tooltip text
            return QPalette::ToolTipText;
        case 24:  // tooltip background
            return QPalette::ToolTipBase;
        case 26:  // hot-tracked item
            return QPalette::Link;
        default:  // 7 menu text, 8 window text and the rest
            return QPalette::WindowText;
    }
}

}  // namespace

QColor colorFromValue(std::uint32_t value) {
    if (value & SystemColorFlag) {
        return QGuiApplication::palette().color(roleOf(value & 0xFF));
    }
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                  static_cast<int>(value >> 16 & 0xFF));
}
