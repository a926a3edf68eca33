#include "TwipsSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Twips.h"

void TwipsSurface::resize(QSize pixels, qreal devicePixelRatio) {
    m_size = pixels;
    m_image = QImage(pixels * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::transparent);
}

void TwipsSurface::clear(const QColor& color) { m_image.fill(color); }

// Fills the pixels from (left, top) to (right, bottom), both corners included.
void TwipsSurface::fillPixels(int left, int top, int right, int bottom, const QColor& color) {
    if (m_image.isNull()) return;
    QPainter painter(&m_image);
    painter.fillRect(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                           QPoint(std::max(left, right), std::max(top, bottom))),
                     color);
}

void TwipsSurface::line(double x1, double y1, double x2, double y2, const QColor& color) {
    const int left = twipsToPixels(x1);
    const int top = twipsToPixels(y1);
    const int right = twipsToPixels(x2);
    const int bottom = twipsToPixels(y2);
    if (left == right || top == bottom) {
        fillPixels(left, top, right, bottom, color);
        return;
    }
    if (m_image.isNull()) return;
    QPainter painter(&m_image);
    painter.setPen(QPen(color, 0));
    painter.drawLine(left, top, right, bottom);
    painter.fillRect(right, bottom, 1, 1, color);
}

void TwipsSurface::outline(double x1, double y1, double x2, double y2, const QColor& color) {
    const int left = twipsToPixels(x1);
    const int top = twipsToPixels(y1);
    const int right = twipsToPixels(x2);
    const int bottom = twipsToPixels(y2);
    fillPixels(left, top, right, top, color);
    fillPixels(left, bottom, right, bottom, color);
    fillPixels(left, top, left, bottom, color);
    fillPixels(right, top, right, bottom, color);
}

void TwipsSurface::setPixel(int x, int y, const QColor& color) { fillPixels(x, y, x, y, color); }

QColor TwipsSurface::pixel(int x, int y) const {
    const qreal ratio = m_image.devicePixelRatio();
    return m_image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}
