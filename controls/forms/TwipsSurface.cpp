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

// Fills the pixels from (left, top) to (right, bottom), both corners included. The bands
// and frames of a control are hundreds of such runs, written straight into the image: a
// painter opened for each would cost far more than the pixels.
void TwipsSurface::fillPixels(int left, int top, int right, int bottom, const QColor& color) {
    if (m_image.isNull()) return;
    const qreal ratio = m_image.devicePixelRatio();
    // The device pixels that the logical ones cover, as the painter's aliased fill takes them.
    const QRect device =
        QRect(QPoint(qRound(std::min(left, right) * ratio), qRound(std::min(top, bottom) * ratio)),
              QPoint(qRound((std::max(left, right) + 1) * ratio) - 1,
                     qRound((std::max(top, bottom) + 1) * ratio) - 1)) &
        m_image.rect();
    if (device.isEmpty()) return;
    const QRgb value = qPremultiply(color.rgba());
    for (int y = device.top(); y <= device.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(row + device.left(), row + device.right() + 1, value);
    }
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

void TwipsSurface::drawImage(QPoint topLeft, const QImage& image) {
    if (m_image.isNull()) return;
    QPainter painter(&m_image);
    painter.drawImage(topLeft, image);
}

QColor TwipsSurface::pixel(int x, int y) const {
    const qreal ratio = m_image.devicePixelRatio();
    return m_image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}
