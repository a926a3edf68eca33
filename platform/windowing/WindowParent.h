#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Windows inside other windows: a widget placed in a container or standing on the
// desktop by itself.

// Where a window lies on the screen, in screen pixels: the outer rectangle of a window
// of the desktop, the area of a widget inside a container.
QRect windowScreenRect(const QWidget* window);

// Moves a window into a container. Without a container, the window moves out onto the
// desktop as a frameless window of its own (a tool window if it has that style). Its
// position keeps its numbers, now counted from the new parent's corner. It stays hidden
// until it is shown.
void setWindowParent(QWidget* window, QWidget* container);

// Moves a window of the desktop to the given screen position and keeps it above all
// windows that do not stay on top; its size stays.
void placeTopmost(QWidget* window, QPoint topLeft);

// Asks for a window to be shown (restored to its normal state) or hidden once the
// events already waiting have been handled, and returns at once.
void showWindowAsync(QWidget* window, bool shown);
