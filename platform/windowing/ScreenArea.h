#pragma once

#include <QSize>

// The primary screen's size in pixels.
QSize screenSize();

// How much of the primary screen's height the taskbar and panels take: the screen's
// height less the height of its available area. Panels at the sides take none.
int taskbarHeight();
