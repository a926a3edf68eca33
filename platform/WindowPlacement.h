#pragma once

#include <QRect>

class QWidget;

// Where a top-level window lies on the screen, frame included, in screen pixels.
QRect windowRect(const QWidget* window);

// Moves and sizes a top-level window to the given outer rectangle, keeping its place
// among the other windows.
void placeWindow(QWidget* window, const QRect& bounds);

// Moves and sizes a top-level window and brings it to the top of the others.
void placeWindowOnTop(QWidget* window, const QRect& bounds);

void minimizeWindow(QWidget* window);
