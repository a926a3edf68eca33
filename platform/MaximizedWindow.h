#pragma once

class QWidget;

// Shows a top-level window maximised, whatever its kind: a tool window, which has no
// taskbar button, too. One implementation per system.
void showMaximizedWindow(QWidget* window);
