#include "CaseLook.h"

#include <QColor>

#include "controls/forms/TwipsSurface.h"

void drawFrameLines(TwipsSurface& surface, double width, double height, double titleHeight) {
    const QColor light(200, 200, 200);
    const QColor dark(100, 100, 100);
    const QColor grey(180, 180, 180);
    const QColor black(0, 0, 0);
    const double t = titleHeight;

    // A groove under the title strip: light, dark, light.
    surface.line(30, t + 10, width - 30, t + 10, light);
    surface.line(30, t + 20, width - 30, t + 20, dark);
    surface.line(30, t + 30, width - 30, t + 30, light);

    // Three outlines nested inwards from the edge: grey, black, grey.
    surface.outline(30, 30, width - 40, height - 40, grey);
    surface.outline(10, 10, width - 30, height - 30, black);
    surface.outline(0, 0, width - 10, height - 10, grey);
}
