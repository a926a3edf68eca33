#pragma once

#include <QFlags>

class QWidget;

// The window styles that are no part of a frame: a disabled window takes no input, a
// tool window has no taskbar entry. A child widget keeps the tool-window style until it
// becomes a window of the desktop, where it takes effect.
enum class StateStyle : unsigned {
    Disabled = 0x1,
    ToolWindow = 0x2,
};
Q_DECLARE_FLAGS(StateStyles, StateStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(StateStyles)

StateStyles stateStyles(const QWidget* window);
void setStateStyles(QWidget* window, StateStyles styles);
