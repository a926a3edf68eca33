#pragma once

#include <cstdint>

class QDropEvent;
class QEvent;
class QMouseEvent;

// The arguments of a control's mouse events: the mouse-button code (1 left, 2 right,
// 4 middle), the modifier-key code (1 Shift, 2 Ctrl, 4 Alt) and the position in twips
// relative to the widget that received the mouse.
struct MouseArguments {
    std::int16_t Button = 0;
    std::int16_t Shift = 0;
    float X = 0;
    float Y = 0;
};

// A press, release or double click names the button that changed; a move names every
// button held.
MouseArguments mouseArguments(const QMouseEvent& event);
MouseArguments dropArguments(const QDropEvent& event);

// The event as a mouse press, move, release or double click, or null for any other.
QMouseEvent* asMouseEvent(QEvent* event);
