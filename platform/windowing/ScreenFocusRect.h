#pragma once

#include <QRect>
#include <memory>
#include <vector>

class QRubberBand;

// Focus rectangles drawn on the screen, above all windows, as rubber bands. Like the
// window system's focus rectangle, drawing one where it already is removes it again.
class ScreenFocusRect {
public:
    ScreenFocusRect();
    ~ScreenFocusRect();
    ScreenFocusRect(const ScreenFocusRect&) = delete;
    ScreenFocusRect& operator=(const ScreenFocusRect&) = delete;

    // Draws the rectangle in screen pixels, or removes it if it is shown already.
    void draw(const QRect& rectangle);

    // The rectangles on the screen now.
    std::vector<QRect> shown() const;

private:
    std::vector<std::unique_ptr<QRubberBand>> m_bands;
};
