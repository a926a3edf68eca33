#pragma once

#include <QColor>
#include <QPoint>
#include <array>
#include <optional>

class TwipsSurface;

// The pieces of the skin's look that depend on their arguments alone. Positions are in
// twips unless a name says pixels.

// The left edges of the close, roll and minimise glyphs (in that order) on a skin of
// the given width: the visible ones pack from the right, a hidden one takes no place.
std::array<std::optional<double>, 3> glyphLefts(double width, const std::array<bool, 3>& visible);

// The top of a system glyph in a title bar of the given height.
double glyphTop(double titleHeight, double labelHeight);

// Where the program icon's top-left corner goes, in pixels.
QPoint iconPixelPosition(double titleHeight);

// A one-pixel outline of a skin of width x height twips, inside its rounded region,
// with short diagonals of count + 1 pixels that cut each corner.
void drawCutFrame(TwipsSurface& dc, int count, int width, int height, const QColor& colour);

// The two lines that set the title bar off from the rest of a skin.
void drawTitleSeparators(TwipsSurface& dc, int width, int titleHeight);
