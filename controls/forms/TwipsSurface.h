#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

// The retained drawing image of a user control: everything is drawn into a kept image
// in twips (15 to a logical pixel, rounded to the nearest pixel, an exact half to the
// even one), and the control's widget only shows that image. Lines and outlines are one
// pixel wide with both ends included; drawing off the surface is clipped, and what is drawn
// replaces the pixels it covers (the toolkit's colours are opaque).
class TwipsSurface {
public:
    // A new size in logical pixels keeps nothing of what was drawn.
    void resize(QSize pixels, qreal devicePixelRatio = 1);
    QSize size() const { return m_size; }

    void clear(const QColor& color);
    void line(double x1, double y1, double x2, double y2, const QColor& color);
    void outline(double x1, double y1, double x2, double y2, const QColor& color);
    // One pixel, in pixel coordinates.
    void setPixel(int x, int y, const QColor& color);
    // Blends an image over the surface, its top-left corner at a logical pixel: an image of
    // the surface's pixel ratio lands pixel for pixel.
    void drawImage(QPoint topLeft, const QImage& image);

    // The kept image, in device pixels.
    const QImage& image() const { return m_image; }
    // The colour of a logical pixel.
    QColor pixel(int x, int y) const;

private:
    void fillPixels(int left, int top, int right, int bottom, const QColor& color);

    QSize m_size;
    QImage m_image;
};
