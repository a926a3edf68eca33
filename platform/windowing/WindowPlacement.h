#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Whether the window system puts top-level windows where the program places them. A
// Wayland compositor places every window itself: a window there can only ask it to move,
// resize or maximise the window, and a window of its own (a rubber band) lands wherever
// the compositor puts it.
bool programPlacesWindows();

// Hands a resize of the window by its bottom-right corner, while the mouse button is
// held, to the window system, which keeps it no smaller than the given size. Where the
// window system refuses, the window keeps its size.
void resizeFromCorner(QWidget* window, const QSize& minimum);

// Maximises the window to the given bounds, or restores it to them. Where the program
// places windows, the window is put there and brought to the top; elsewhere the window
// system's own maximised state does it.
void setMaximized(QWidget* window, bool maximized, const QRect& bounds);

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

// Where a window goes when the screen changes under it. It moves as little as needed to
// lie inside the available area. A window larger than the area keeps its top-left corner,
// and so its title bar, inside it.
QPoint keptOnScreen(const QRect& window, const QRect& available);

// From now on moves the top-level window back onto its screen whenever a screen changes
// size or goes away, so that its title bar, and with it the drag and the close glyph,
// stays within reach.
void keepWindowOnScreen(QWidget* window);
