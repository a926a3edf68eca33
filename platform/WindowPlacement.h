#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a top-level window lies on the screen, frame included, in screen pixels.
QRect windowRect(const QWidget* window);

// Moves and sizes a top-level window to the given outer rectangle, keeping its place
// among the other windows.
void placeWindow(QWidget* window, const QRect& bounds);

// Moves and sizes a top-level window and brings it to the top of the others.
void placeWindowOnTop(QWidget* window, const QRect& bounds);

void minimizeWindow(QWidget* window);

// Where a window of this size sits centred in the available area of a screen. A window
// larger than the area keeps its top-left corner, and so its title bar, inside it, so
// that it can still be dragged.
QPoint centredPosition(const QSize& window, const QRect& available);
