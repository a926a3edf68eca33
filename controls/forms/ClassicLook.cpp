#include "ClassicLook.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <array>

namespace {

// Windows' default system colours, 0xRRGGBB by colour number, as Windows 7 to 10 have them
// (where the two differ, Windows 7's).
constexpr std::array<std::uint32_t, 31> ClassicColors = {
    0xC8C8C8,  // 0 scroll bar
    0x000000,  // 1 desktop
    0x99B4D1,  // 2 active caption
    0xBFCDDB,  // 3 inactive caption
    0xF0F0F0,  // 4 menu
    0xFFFFFF,  // 5 window
    0x646464,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0x000000,  // 9 caption text
    0xB4B4B4,  // 10 active border
    0xF4F7FC,  // 11 inactive border
    0xABABAB,  // 12 application workspace
    0x3399FF,  // 13 highlight
    0xFFFFFF,  // 14 highlighted text
    0xF0F0F0,  // 15 button face
    0xA0A0A0,  // 16 button shadow
    0x6D6D6D,  // 17 grey text
    0x000000,  // 18 button text
    0x434E54,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x696969,  // 21 dark shadow
    0xE3E3E3,  // 22 light
    0x000000,  // 23 tooltip text
    0xFFFFE1,  // 24 tooltip background
    0x000000,  // 25 none
    0x0066CC,  // 26 hot-tracked item
    0xB9D1EA,  // 27 active caption gradient
    0xD7E4F2,  // 28 inactive caption gradient
    0x3399FF,  // 29 menu highlight
    0xF0F0F0,  // 30 menu bar
};

enum SystemColor : std::uint32_t {
    WindowColor = 5,
    WindowText = 8,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GreyText = 17,
    ButtonText = 18,
    ButtonHighlight = 20,
    DarkShadow = 21,
    Light = 22,
    TooltipText = 23,
    TooltipBackground = 24,
    HotTracked = 26,
};

// The colour that each palette role takes, as Windows draws its own controls with them.
SystemColor colorOfRole(QPalette::ColorRole role) {
    switch (role) {
        case QPalette::WindowText:
        case QPalette::Text:
            return WindowText;
        case QPalette::ButtonText:
            return ButtonText;
        case QPalette::Button:
        case QPalette::Window:
        case QPalette::AlternateBase:
            return ButtonFace;
        case QPalette::Light:
        case QPalette::BrightText:
            return ButtonHighlight;
        case QPalette::Midlight:
            return Light;
        case QPalette::Dark:
        case QPalette::Mid:
            return ButtonShadow;
        case QPalette::Base:
            return WindowColor;
        case QPalette::Shadow:
            return DarkShadow;
        case QPalette::HighlightedText:
            return HighlightText;
        case QPalette::Link:
        case QPalette::LinkVisited:
            return HotTracked;
        case QPalette::ToolTipBase:
            return TooltipBackground;
        case QPalette::ToolTipText:
            return TooltipText;
        case QPalette::PlaceholderText:
            return GreyText;
        default:  // the highlight, and any accent that a later Qt adds
            return Highlight;
    }
}

}  // namespace

QColor classicSystemColor(std::uint32_t number) {
    const QRgb rgb = number < ClassicColors.size() ? ClassicColors[number] : 0;
    return QColor::fromRgb(rgb);
}

// Disabled text is grey on a button face, as in every disabled Windows control.
QPalette classicPalette() {
    QPalette palette;
    for (int number = 0; number < QPalette::NColorRoles; ++number) {
        const auto role = static_cast<QPalette::ColorRole>(number);
        if (role != QPalette::NoRole) {
            palette.setColor(QPalette::All, role, classicSystemColor(colorOfRole(role)));
        }
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, classicSystemColor(GreyText));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, classicSystemColor(ButtonFace));
    return palette;
}

// Fusion is built into Qt on every system and draws only from the palette it is given.
QStyle* classicStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void keepClassicLook(QWidget* widget) {
    widget->setStyle(classicStyle());
    widget->setPalette(classicPalette());
}
