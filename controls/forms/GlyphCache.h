#pragma once

#include <QChar>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QString>

// One font in one colour at one pixel ratio, each character rendered once: a box that
// prints a running time every frame draws the same few characters over and over.
class GlyphCache {
public:
    // A character on a transparent ground, cut to where it has ink (and a pixel around
    // it for the smoothing); offset places it from the top-left of its place in the line.
    struct Glyph {
        QImage image;
        QPointF offset;
        qreal advance = 0;
    };

    GlyphCache(const QFont& font, const QColor& color, qreal pixelRatio);

    const QFont& font() const { return m_font; }
    qreal pixelRatio() const { return m_pixelRatio; }
    qreal lineHeight() const { return m_metrics.height(); }
    const Glyph& glyph(QChar character);
    // How wide the text is with every digit as wide as the widest: a running number
    // keeps one width, whatever its digits, in a font whose digits differ in width.
    qreal steadyWidth(const QString& text) const;

private:
    QFont m_font;
    QColor m_color;
    qreal m_pixelRatio;
    QFontMetricsF m_metrics;
    qreal m_widestDigit = 0;
    QHash<QChar, Glyph> m_glyphs;
};
