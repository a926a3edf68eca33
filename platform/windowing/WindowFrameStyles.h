#pragma once

#include <QFlags>

class QWidget;

// The frame styles of a top-level window as the window system names them. Here a
// window either carries its whole frame (caption, system menu, sizing border, edge) or
// is frameless, so any frame style left on a window keeps its frame.
enum class FrameStyle : unsigned {
    Caption = 0x1,
    SystemMenu = 0x2,
    ThickFrame = 0x4,
    WindowEdge = 0x8,
    DialogModalFrame = 0x10,
};
Q_DECLARE_FLAGS(FrameStyles, FrameStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameStyles)

FrameStyles frameStyles(const QWidget* window);
void setFrameStyles(QWidget* window, FrameStyles styles);

// Brings the window to the top of the others and activates it, as a frame change does.
void bringToTop(QWidget* window);
