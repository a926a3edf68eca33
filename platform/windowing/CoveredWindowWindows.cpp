#include "CoveredWindow.h"

// Windows keeps each window's picture for the compositor and tells a program nothing
// cheap about whether it is covered, so a window always draws; a frame of the time costs
// little next to the wake-up that brings it.
void pauseDrawingWhileCovered(QWidget*) {}
