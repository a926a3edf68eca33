#include "FrameGeometry.h"

#include <cmath>

double captionTop(double titleHeight, double labelHeight) {
    return titleHeight / 2 - labelHeight / 2;
}

int rollUpSteps(double height, double rolledHeight) {
    return static_cast<int>(std::nearbyint(height - rolledHeight));
}
