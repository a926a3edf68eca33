#pragma once

class QMouseEvent;

// The arguments of a mouse event as the control's events pass them: the mouse-button
// code (1 left, 2 right, 4 middle), the modifier-key code (1 Shift, 2 Ctrl, 4 Alt) and
// the position in twips relative to the widget that received the mouse.
struct MouseArguments {
    short Button = 0;
    short Shift = 0;
    float X = 0;
    float Y = 0;
};

// A press, release or double click names the button that changed; a move names every
// button held.
MouseArguments mouseArguments(const QMouseEvent& event);
