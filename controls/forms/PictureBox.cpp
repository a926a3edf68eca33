#include "PictureBox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPrintFont(font());
}

void PictureBox::setPicture(const QImage& picture) {
    m_picture = picture;
    resetBackground();
}

// Text already printed keeps its look; what is printed from now on, even the same
// character in the same place, is drawn anew.
void PictureBox::setForeColor(const QColor& color) {
    m_foreColor = color;
    m_glyphs.clear();
    ++m_look;
}

void PictureBox::setPrintFont(const QFont& font) {
    m_font = font;
    m_lineHeight = QFontMetricsF(font).height();
    m_glyphs.clear();
    ++m_look;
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
    std::vector<QRectF> changed;
    qreal x = m_position.x();
    for (const QChar character : text) {
        const Glyph& shape = glyph(character);
        PrintedCharacter printed{
            character, m_look,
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
    m_position = {0, m_position.y() + m_lineHeight};
    showChanged(std::move(changed));
}

QImage PictureBox::image() const {
    if (m_background.isNull()) return {};
    QImage shown = m_background.copy();
    QPainter painter(&shown);
    draw(painter, rect());
    return shown;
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

// One character in the fore colour on a transparent ground, cut to where it has ink
// (and a pixel around it for the smoothing), so that painting it touches as few pixels
// as possible; offset places it from the top-left of its place in the line.
const PictureBox::Glyph& PictureBox::glyph(QChar character) {
    auto found = m_glyphs.constFind(character);
    if (found != m_glyphs.constEnd()) return *found;

    const QFontMetricsF metrics(m_font);
    const QRectF ink = metrics.boundingRect(character).adjusted(-1, -1, 1, 1);
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(static_cast<int>(std::ceil(ink.width() * ratio)),
                       static_cast<int>(std::ceil(ink.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(m_font);
    painter.setPen(m_foreColor);
    painter.drawText(-ink.topLeft(), QString(character));
    painter.end();
    const QPointF offset(ink.left(), metrics.ascent() + ink.top());
    return *m_glyphs.insert(character, Glyph{image, offset, metrics.horizontalAdvance(character)});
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
    if (!qFuzzyCompare(ratio, m_background.devicePixelRatio())) m_glyphs.clear();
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
