#pragma once

class QScreen;

// The time between two frames of the display, in whole milliseconds rounded down, so
// that a timer at this interval wakes at least once per frame. Without a display, or for
// one that gives no rate, a frame of a 60 Hz display.
int displayFrameInterval(const QScreen* display);
