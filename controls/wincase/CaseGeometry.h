#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

// The arithmetic of the window case's layout and behaviour. Sizes and mouse positions
// are in twips of the case's own coordinates, screen rectangles in pixels.

// Where the left edges of the roll button and the close button go on a case of the
// given width. With the roll button alone it takes the close button's place; otherwise
// both keep their places, shown or not. No close position means it stays where it is.
struct TitleButtonLefts {
    double roll = 0;
    std::optional<double> close;
};
TitleButtonLefts titleButtonLefts(double width, bool rollShown, bool closeShown);

// Whether the mouse lies in the square at the bottom-right corner from which the case
// is resized, edges excluded.
bool inSizingCorner(double x, double y, double width, double height);

// The size a corner resize leaves once the mouse is released: anything under 2000
// twips becomes 2050.
double sizeAfterResize(double size);

// The screen position that centres a case of width x height twips on a container.
QPoint popOutPosition(const QRect& container, double width, double height);
