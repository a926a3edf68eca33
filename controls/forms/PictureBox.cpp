#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "ClassicLook.h"
#include "Fonts.h"

namespace {

// The font made just small enough for the text's steady width to fit the room. Text does
// not scale exactly with the size (glyphs snap to pixels), so each size is measured, and
// a size still too wide gives way by a hundredth more.
QFont shrunkToFit(const QFont& font, const QString& text, qreal room) {
    const auto steadyWidth = [&text](const QFont& sized) {
        return GlyphCache(sized, Qt::black, 1).steadyWidth(text);
    };
    const qreal width = steadyWidth(font);
    if (room <= 0 || width <= room) return font;
    qreal factor = room / width;
    QFont shrunk = scaledFont(font, factor);
    while (steadyWidth(shrunk) > room) {
        factor *= 0.99;
        shrunk = scaledFont(font, factor);
    }
    return shrunk;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), m_glyphs(font(), m_foreColor, devicePixelRatioF()) {
    keepClassicLook(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage& picture) {
    m_picture = picture;
    resetBackground();
}

void PictureBox::setForeColor(const QColor& color) {
    m_foreColor = color;
    renderGlyphsAnew(m_glyphs.font());
}

void PictureBox::setPrintFont(const QFont& font) { renderGlyphsAnew(font); }

// Text already printed keeps its look; what is printed from now on, even the same
// character in the same place, is drawn anew.
void PictureBox::renderGlyphsAnew(const QFont& font) {
    m_glyphs = GlyphCache(font, m_foreColor, devicePixelRatioF());
    m_shrunkGlyphs.reset();
}

void PictureBox::setShrinksToFit(bool shrinks) { m_shrinksToFit = shrinks; }

// The print font, unless the text is too wide for the box and the box shrinks it. The
// shrunk size depends on the text's steady width alone, so that a running time keeps
// one size, and its rendered glyphs, from frame to frame.
GlyphCache& PictureBox::glyphsFor(const QString& text) {
    if (!m_shrinksToFit) return m_glyphs;
    const qreal room = width() - m_position.x();
    const qreal steadyWidth = m_glyphs.steadyWidth(text);
    if (steadyWidth <= room) return m_glyphs;
    if (!m_shrunkGlyphs || m_shrunkGlyphs->steadyWidth != steadyWidth ||
        m_shrunkGlyphs->room != room) {
        m_shrunkGlyphs = ShrunkGlyphs{
            GlyphCache(shrunkToFit(m_glyphs.font(), text, room), m_foreColor, devicePixelRatioF()),
            steadyWidth, room};
    }
    return m_shrunkGlyphs->glyphs;
}

void PictureBox::clear() {
    erase();
    // What the clear erased leaves the screen unless a print puts the same back first.
    if (!m_erasedPending && !m_erased.empty()) {
        m_erasedPending = true;
        QMetaObject::invokeMethod(this, &PictureBox::showErased, Qt::QueuedConnection);
    }
}

void PictureBox::clearAndPrint(const QString& text) {
    erase();
    print(text);
}

void PictureBox::erase() {
    m_erased.insert(m_erased.end(), m_printed.begin(), m_printed.end());
    m_printed.clear();
    m_position = {};
}

// A character printed where the clear erased the same one is already on the screen;
// only the places of the others are painted again.
void PictureBox::print(const QString& text) {
    if (m_background.isNull()) resetBackground();
    GlyphCache& glyphs = glyphsFor(text);
    std::vector<QRectF> changed;
    qreal x = m_position.x();
    for (const QChar character : text) {
        const GlyphCache::Glyph& shape = glyphs.glyph(character);
        PrintedCharacter printed{
            character,
            QRectF(QPointF(x, m_position.y()) + shape.offset, shape.image.deviceIndependentSize()),
            shape.image};
        const auto same =
            std::find_if(m_erased.begin(), m_erased.end(),
                         [&printed](const PrintedCharacter& gone) { return gone.sameAs(printed); });
        if (same != m_erased.end()) {
            m_erased.erase(same);
        } else {
            changed.push_back(printed.area);
        }
        m_printed.push_back(std::move(printed));
        x += shape.advance;
    }
    m_position = {0, m_position.y() + glyphs.lineHeight()};
    showChanged(std::move(changed));
}

QImage PictureBox::image() const {
    if (m_background.isNull()) return {};
    QImage shown = m_background.copy();
    QPainter painter(&shown);
    draw(painter, rect());
    return shown;
}

QRectF PictureBox::printedArea() const {
    QRectF area;
    for (const PrintedCharacter& printed : m_printed) area |= printed.area;
    return area;
}

void PictureBox::showErased() {
    showChanged({});
    m_erasedPending = false;
}

// The places of new characters and of erased ones are painted again as one rectangle:
// a region of several would make the painter clip line by line and hand the copy to
// helper threads, which costs more than the few more pixels copied.
void PictureBox::showChanged(std::vector<QRectF> areas) {
    for (const PrintedCharacter& gone : std::exchange(m_erased, {})) areas.push_back(gone.area);
    QRectF shown;
    for (const QRectF& area : areas) shown |= area;
    if (!shown.isEmpty()) update(shown.toAlignedRect());
}

// The background and the printed characters that reach into an area (logical pixels).
void PictureBox::draw(QPainter& painter, const QRect& area) const {
    if (m_picture.isNull()) {
        // Filling writes the pixels without reading a copy of the same colour.
        painter.fillRect(area, palette().color(backgroundRole()));
    } else {
        const qreal ratio = m_background.devicePixelRatio();
        const QRect pixels =
            QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
        painter.drawImage(area.topLeft(), m_background, pixels);
    }
    for (const PrintedCharacter& printed : m_printed) {
        if (printed.area.intersects(area)) painter.drawImage(printed.area.topLeft(), printed.image);
    }
}

// A new size or pixel ratio keeps what was printed, as the box's drawing persists.
void PictureBox::resetBackground() {
    const qreal ratio = devicePixelRatioF();
    QImage background(size() * ratio, QImage::Format_RGB32);
    background.setDevicePixelRatio(ratio);
    background.fill(palette().color(backgroundRole()));
    if (!m_picture.isNull()) {
        QPainter painter(&background);
        // The picture is shown unscaled from the top-left corner, one picture pixel to
        // a logical pixel.
        painter.drawImage(QPoint(0, 0), m_picture);
    }
    if (!qFuzzyCompare(ratio, m_glyphs.pixelRatio())) renderGlyphsAnew(m_glyphs.font());
    m_background = background;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    draw(painter, event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_background.size() != size() * devicePixelRatioF()) resetBackground();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    m_click.press(*event);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_click.release(*event, rect())) click();
}

void PictureBox::setSpokenText(std::function<QString()> source) {
    m_spokenText = std::move(source);
}

QString PictureBox::spokenText() const { return m_spokenText ? m_spokenText() : QString(); }

void PictureBox::setPressable(bool pressable) { m_pressable = pressable; }

void PictureBox::click() { emit clicked(); }
