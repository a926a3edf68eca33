#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "ClickDetector.h"
#include "GlyphCache.h"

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
//
// A box may shrink a text that is wider than itself (a time of 100 hours or more has an
// hour digit more than the box was laid out for) to a size that shows it whole.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void setForeColor(const QColor& color);
    QColor foreColor() const { return m_foreColor; }
    void setPrintFont(const QFont& font);
    QFont printFont() const { return m_glyphs.font(); }
    // Whether a text too wide for the box is printed in a smaller size of the print
    // font, just small enough to show whole; otherwise it runs past the box's edge.
    void setShrinksToFit(bool shrinks);

    void clear();
    // Prints the text at the drawing position and moves that position to the next line.
    void print(const QString& text);
    // clear() and then print(), shown as one change: a box redrawn every frame this way
    // asks for no second round of the event loop to show what the clear alone erased.
    void clearAndPrint(const QString& text);

    // What the box shows, in device pixels.
    QImage image() const;
    // Where the characters printed since the last clear lie, in logical pixels: a text
    // shows whole when this lies inside the box.
    QRectF printedArea() const;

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
    // A character printed since the last clear, where it was printed (logical pixels),
    // and its image, shared with the glyph cache it came from: a later colour or font
    // leaves it as it was printed, and a character drawn anew is never taken for it.
    struct PrintedCharacter {
        QChar character;
        QRectF area;
        QImage image;
        bool sameAs(const PrintedCharacter& other) const {
            return character == other.character && image.cacheKey() == other.image.cacheKey() &&
                   area == other.area;
        }
    };

    // The print font shrunk for a text too wide for the box, kept for as long as the
    // texts printed need the same: a running time needs it anew only when it gains a
    // digit.
    struct ShrunkGlyphs {
        GlyphCache glyphs;
        qreal steadyWidth;
        qreal room;
    };

    void renderGlyphsAnew(const QFont& font);
    GlyphCache& glyphsFor(const QString& text);
    void erase();
    void resetBackground();
    void draw(QPainter& painter, const QRect& area) const;
    void showChanged(std::vector<QRectF> areas);
    void showErased();

    QImage m_picture;
    QImage m_background;
    QColor m_foreColor = Qt::black;
    GlyphCache m_glyphs;
    bool m_shrinksToFit = false;
    std::optional<ShrunkGlyphs> m_shrunkGlyphs;
    QPointF m_position;
    std::vector<PrintedCharacter> m_printed;
    // Erased by the last clear and not yet printed again in the same place.
    std::vector<PrintedCharacter> m_erased;
    bool m_erasedPending = false;
    ClickDetector m_click;
    std::function<QString()> m_spokenText;
    bool m_pressable = false;
};
