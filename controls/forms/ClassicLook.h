#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

class QStyle;
class QWidget;

// The look that the program's own windows keep whatever the desktop's theme.
//
// The layouts name some colours by the window system's colour number (button face, button
// text, window text, ...), and their fixed colours go with the values those had where the
// layouts were made: the classic defaults of Windows. A desktop palette such as a dark
// theme's would put white captions on the buttons' fixed light faces and a disabled
// caption brighter than an enabled one. So a colour number always stands for its classic
// value here, and every control of those windows that Qt paints from a palette and a style
// gets a palette of those values and a style of the program's own, never the
// application's. Qt's own dialogs and the laps window follow the desktop.

// The classic value of the window system's colour number nn (0x800000nn in a layout); black
// for a number that names no colour.
QColor classicSystemColor(std::uint32_t number);

// The classic colours in every role of every colour group.
QPalette classicPalette();

// The style that paints the program's own controls, the same on every desktop.
QStyle* classicStyle();

// Gives the widget the classic palette and style, so that neither the application's palette
// nor its style reaches what the widget paints; colours that the widget sets for itself
// afterwards are kept.
void keepClassicLook(QWidget* widget);
