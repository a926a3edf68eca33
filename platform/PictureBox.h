#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include "ClickDetector.h"

// A picture box whose drawing persists: text is printed into a kept image, and painting
// only shows that image. Clearing restores the background picture and moves the drawing
// position back to the top-left corner.
//
// It is redrawn up to once per display frame with a time text, so printing is kept
// cheap: each character is rendered once and then copied, and the background is a
// ready image.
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
    const QImage& image() const { return m_image; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage& glyph(QChar character);
    void resetImage();

    QImage m_picture;
    QImage m_background;
    QImage m_image;
    QColor m_foreColor = Qt::black;
    QFont m_font;
    QHash<QChar, QImage> m_glyphs;
    QPointF m_position;
    ClickDetector m_click;
};
