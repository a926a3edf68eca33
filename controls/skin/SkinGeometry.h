#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The window arithmetic of the skin's behaviour. Skin sizes and mouse positions are in
// twips, window rectangles in screen pixels.

// Whether a point of a skin of width x height lies in the square at its bottom-right
// corner from which the window is resized.
bool inCornerZone(double x, double y, double width, double height);

// The smallest window a corner resize leaves, in pixels.
inline constexpr QSize SmallestSizedWindow(200, 180);

// The rectangle a corner resize gives a window: its top-left corner kept, its
// bottom-right corner at the mouse, at least the smallest size.
QRect sizingRect(const QRect& window, double x, double y);

// The bounds of a window maximised by the skin: the whole screen above a taskbar of the
// given height, five pixels wider than the screen.
QRect maximizedBounds(QSize screen, int taskbarHeight);

// A window at the given top-left corner as the roll animation sizes it.
QRect rollBounds(QPoint topLeft, double width, double height);
