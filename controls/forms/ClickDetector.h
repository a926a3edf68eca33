#pragma once

#include <QRect>

class QMouseEvent;

// Tells a click of a control from its mouse events: a left press on it and a left
// release inside it.
class ClickDetector {
public:
    void press(const QMouseEvent& event);
    // True when this release completes a click.
    bool release(const QMouseEvent& event, const QRect& area);

private:
    bool m_pressed = false;
};
