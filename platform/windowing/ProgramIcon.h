#pragma once

#include <QImage>

// The program's icon drawn at size x size logical pixels for the given device pixel ratio:
// the application's window icon, or the style's standard window icon for a program that
// has none. The smallest of the icon's bitmaps that is at least as large as the device
// pixels is scaled down to them, so that the icon is as crisp at a scale of 1.75 as at 1.
QImage programIcon(int size, qreal devicePixelRatio);
