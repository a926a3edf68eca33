#pragma once

class QWidget;

// Asks a tiling window manager to float a top-level window, at the size and place the
// window gives itself, rather than tile it; a stacking window manager treats it as before.
// To be called before the window is first shown, as window managers read such hints when
// a window first appears. One implementation per system.
void askToFloat(QWidget* window);
