#pragma once

class QWidget;

// Stops a top-level window's drawing while the window system reports that none of it
// can be seen, such as a main window behind a maximised window of the same program, and
// draws it anew as soon as any of it shows again. Where the window system does not tell
// (a compositing desktop keeps every window's picture), the window always draws.
void pauseDrawingWhileCovered(QWidget* window);
