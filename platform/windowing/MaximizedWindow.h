#pragma once

class QScreen;
class QWidget;

// Shows a top-level window maximised on the given screen, whatever its kind: a tool window,
// which has no taskbar button, too. A window already shown maximised moves to that screen.
// One implementation per system.
void showMaximizedWindow(QWidget* window, QScreen* screen);
