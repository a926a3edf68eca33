#pragma once

#include "platform/WindowFrameStyles.h"

class QWidget;

enum class StyleChange { Remove, Add };

// Removes frame styles from a window or adds them, lets the change take effect at once
// and brings the window to the top. Returns the styles the window had before.
FrameStyles ChangeWindowStyle(QWidget* window, FrameStyles bits, StyleChange change);
