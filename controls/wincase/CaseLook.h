#pragma once

class TwipsSurface;

// The six lines drawn over the bands of a window case of width x height twips: three
// under the title strip of the given height, and three nested outlines round the edge.
void drawFrameLines(TwipsSurface& surface, double width, double height, double titleHeight);
