#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Plain pixel copies for images redrawn every display frame, where opening a painter
// costs more than the few thousand pixels it would touch. Both images are 32 bits per
// pixel; every rectangle is in device pixels of the target.

// Copies an area between two images of the same size.
void copyPixels(const QImage& from, QImage& to, const QRect& area);

// Draws a premultiplied-alpha image over an opaque one with its top-left corner at a
// point, touching only the clip: what a painter's source-over drawing gives.
void blendOver(const QImage& source, QImage& target, QPoint topLeft, const QRect& clip);
