#pragma once

#include "controls/common/WindowStyleChange.h"
#include "platform/WindowStateStyles.h"

class QWidget;

// Adds the disabled or tool-window style to a window or removes it, and brings the
// window to the top as every style change does (a window of the desktop also becomes
// the active one). Returns the styles the window had before.
StateStyles ChangeWindowStyle(QWidget* window, StateStyles bits, StyleChange change);
