#include <QWidget>

#include "MaximizedWindow.h"

// The window manager maximises the window as it maps it.
void showMaximizedWindow(QWidget* window) { window->showMaximized(); }
