#include "GlyphCache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

GlyphCache::GlyphCache(const QFont& font, const QColor& color, qreal pixelRatio)
    : m_font(font), m_color(color), m_pixelRatio(pixelRatio), m_metrics(font) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        m_widestDigit = std::max(m_widestDigit, m_metrics.horizontalAdvance(QLatin1Char(digit)));
    }
}

const GlyphCache::Glyph& GlyphCache::glyph(QChar character) {
    auto found = m_glyphs.constFind(character);
    if (found != m_glyphs.constEnd()) return *found;

    // Cut to the ink, so that painting the glyph touches as few pixels as possible.
    const QRectF ink = m_metrics.boundingRect(character).adjusted(-1, -1, 1, 1);
    QImage image(QSize(static_cast<int>(std::ceil(ink.width() * m_pixelRatio)),
                       static_cast<int>(std::ceil(ink.height() * m_pixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(-ink.topLeft(), QString(character));
    painter.end();
    const QPointF offset(ink.left(), m_metrics.ascent() + ink.top());
    return *m_glyphs.insert(character,
                            Glyph{image, offset, m_metrics.horizontalAdvance(character)});
}

qreal GlyphCache::steadyWidth(const QString& text) const {
    qreal width = 0;
    for (const QChar character : text) {
        width += character.isDigit() ? m_widestDigit : m_metrics.horizontalAdvance(character);
    }
    return width;
}
