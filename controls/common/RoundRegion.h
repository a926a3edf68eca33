#pragma once

#include <QRegion>

// The rounded rectangle that the window system's round-rectangle region call gives for
// the corners (0, 0) and (right, bottom) with a corner ellipse of the given size, in
// pixels. Like that call, it leaves out the last column and the last row: the region
// covers x from 0 to right - 2 and y from 0 to bottom - 2, and the frames of the
// controls are drawn to fit that edge. An ellipse under 2 pixels leaves square corners.
QRegion roundRectRegion(int right, int bottom, int ellipseWidth, int ellipseHeight);
