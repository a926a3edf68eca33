#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <vector>

#include "ClickDetector.h"

class QPainter;

// A picture box whose drawing persists: what is printed stays until the box is cleared,
// and clearing restores the background picture and moves the drawing position back to
// the top-left corner.
//
// It is redrawn up to once per display frame with a time text, so printing is kept
// cheap: each character is rendered once, printing only notes which characters stand
// where, and only the places of characters that differ from what they replace are
// painted again (in a running time, mostly the last digits), straight from the
// background and the rendered characters.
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
    // clear() and then print(), shown as one change: a box redrawn every frame this way
    // asks for no second round of the event loop to show what the clear alone erased.
    void clearAndPrint(const QString& text);

    // What the box shows, in device pixels.
    QImage image() const;

    // What a screen reader reads for the box, asked from its owner each time it is read:
    // the box prints a new text every frame, and announcing each would drown the user.
    void setSpokenText(std::function<QString()> source);
    QString spokenText() const;
    // Whether a screen reader may press the box as a click, where a click does something.
    void setPressable(bool pressable);
    bool isPressable() const { return m_pressable; }
    // Does what a click on the box does.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Glyph {
        QImage image;
        QPointF offset;
        qreal advance = 0;
    };

    // A character printed since the last clear, where it was printed (logical pixels),
    // and how it looks: a later colour or font leaves it as it was printed.
    struct PrintedCharacter {
        QChar character;
        int look = 0;
        QRectF area;
        QImage image;
        bool sameAs(const PrintedCharacter& other) const {
            return character == other.character && look == other.look && area == other.area;
        }
    };

    const Glyph& glyph(QChar character);
    void erase();
    void resetBackground();
    void draw(QPainter& painter, const QRect& area) const;
    void showChanged(std::vector<QRectF> areas);
    void showErased();

    QImage m_picture;
    QImage m_background;
    QColor m_foreColor = Qt::black;
    QFont m_font;
    qreal m_lineHeight = 0;
    QHash<QChar, Glyph> m_glyphs;
    QPointF m_position;
    std::vector<PrintedCharacter> m_printed;
    // Erased by the last clear and not yet printed again in the same place.
    std::vector<PrintedCharacter> m_erased;
    bool m_erasedPending = false;
    // Counts changes of colour or font, which make a character look different.
    int m_look = 0;
    ClickDetector m_click;
    std::function<QString()> m_spokenText;
    bool m_pressable = false;
};
