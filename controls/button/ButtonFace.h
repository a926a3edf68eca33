#pragma once

#include <QColor>
#include <QPoint>
#include <vector>

// The pure arithmetic of the button's face and of its leave check, kept apart from the
// widget so that each number can be checked on its own.

// The colours of the gradient's full-width lines, one for each y = step * i with
// i = 0 .. height / step, twips. Every line is half a unit darker per channel than the
// one above it until a channel reaches zero; from then on the colour stays.
std::vector<QColor> gradientLineColors(const QColor& base, double height, double step);

// The pixels of the four corner diagonals of size n, in drawing order: for each step
// of the diagonal the top-left, bottom-left, top-right and bottom-right pixel. Some lie
// off a surface of wp x hp pixels; drawing clips them.
std::vector<QPoint> cornerPixels(int n, int wp, int hp);

// Whether a cursor at the given client pixel is off a control of width x height twips.
// The whole rectangle counts, edges included: x = width / 15 is still on the control.
bool cursorOutside(QPoint cursor, double width, double height);
