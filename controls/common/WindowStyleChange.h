#pragma once

#include "platform/windowing/WindowFrameStyles.h"
#include "platform/windowing/WindowStateStyles.h"

class QWidget;

enum class StyleChange { Remove, Add };

// Removes styles from a window or adds them, lets the change take effect at once and
// brings the window to the top (a window of the desktop also becomes the active one).
// Returns the styles the window had before.
FrameStyles ChangeWindowStyle(QWidget* window, FrameStyles bits, StyleChange change);
StateStyles ChangeWindowStyle(QWidget* window, StateStyles bits, StyleChange change);
