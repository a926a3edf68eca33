#pragma once

#include <QImage>

// The program's icon drawn at size x size logical pixels: the application's window
// icon, or the style's standard window icon for a program that has none.
QImage programIcon(int size);
