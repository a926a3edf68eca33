#pragma once

class QWidget;

// The time between two frames of the display that shows the widget, in whole
// milliseconds rounded down, so that a timer at this interval wakes at least once per
// frame.
int displayFrameInterval(const QWidget* widget);
