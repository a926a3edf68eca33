#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "ClickDetector.h"

// A picture box whose drawing persists: text is printed into a kept image, and painting
// only shows that image. Clearing restores the background picture and moves the drawing
// position back to the top-left corner.
//
// It is redrawn up to once per display frame with a time text, so printing is kept
// cheap: each character is rendered once and then copied, clearing restores only where
// characters were, and only characters that differ from what they replace reach the
// screen (in a running time, mostly the last digits).
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void setForeColor(const QColor& color);
    QColor foreColor() const { return m_foreColor; }
    void setPrintFont(const QFont& font);
    QFont printFont() const { return m_font; }

    void clear();
    // Prints the text at the drawing position and moves that position to the next line.
    void print(const QString& text);

    // What the box shows, in device pixels.
    const QImage& image();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A character printed since the last clear, where it was printed (logical pixels).
    struct PrintedCharacter {
        QChar character;
        int look = 0;
        QRectF area;
        bool operator==(const PrintedCharacter&) const = default;
    };

    struct Glyph {
        QImage image;
        QPointF offset;
        qreal advance = 0;
    };

    const Glyph& glyph(QChar character);
    void resetImage();
    QRect devicePixels(const QRectF& area) const;
    void showErased();
    void redrawChanged(std::vector<QRectF> areas);
    QRect redraw(const QRectF& area);

    QImage m_picture;
    QImage m_background;
    QImage m_image;
    QColor m_foreColor = Qt::black;
    QFont m_font;
    QHash<QChar, Glyph> m_glyphs;
    QPointF m_position;
    std::vector<PrintedCharacter> m_printed;
    // Erased by the last clear and not yet printed again in the same place.
    std::vector<PrintedCharacter> m_erased;
    bool m_erasedPending = false;
    // Counts changes of colour or font, which make a character look different.
    int m_look = 0;
    ClickDetector m_click;
};
