#include "PictureBox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ImagePixels.h"

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_font = font();
}

void PictureBox::setPicture(const QImage& picture) {
    m_picture = picture;
    m_image = QImage();
    resetImage();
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
    m_glyphs.clear();
    ++m_look;
}

void PictureBox::clear() {
    m_erased.insert(m_erased.end(), m_printed.begin(), m_printed.end());
    m_printed.clear();
    m_position = {};
    // What the clear erased leaves the image unless a print puts the same back first.
    if (!m_erasedPending && !m_erased.empty()) {
        m_erasedPending = true;
        QMetaObject::invokeMethod(this, &PictureBox::showErased, Qt::QueuedConnection);
    }
}

// A character printed where the clear erased the same one is already on the image; only
// the others are drawn, once every kept one is known, since redrawing a place redraws
// the kept characters that reach into it.
void PictureBox::print(const QString& text) {
    if (m_image.isNull()) resetImage();
    const QFontMetricsF metrics(m_font);
    std::vector<PrintedCharacter> changed;
    qreal x = m_position.x();
    for (const QChar character : text) {
        const Glyph& shape = glyph(character);
        const PrintedCharacter printed{
            character, m_look,
            QRectF(QPointF(x, m_position.y()) + shape.offset, shape.image.deviceIndependentSize())};
        const auto same = std::find(m_erased.begin(), m_erased.end(), printed);
        if (same != m_erased.end()) {
            m_erased.erase(same);
            m_printed.push_back(printed);
        } else {
            changed.push_back(printed);
        }
        x += shape.advance;
    }
    m_position = {0, m_position.y() + metrics.height()};
    std::vector<QRectF> areas;
    for (const PrintedCharacter& printed : changed) {
        m_printed.push_back(printed);
        areas.push_back(printed.area);
    }
    redrawChanged(std::move(areas));
}

const QImage& PictureBox::image() {
    if (!m_erased.empty()) showErased();
    return m_image;
}

void PictureBox::showErased() {
    redrawChanged({});
    m_erasedPending = false;
}

// Redraws the areas of new characters and of erased ones, each place once: a new digit
// mostly covers the one it replaces. What changed is shown as one rectangle, since a
// region of several would make the painter clip line by line and hand the copy to helper
// threads, which costs more than the few more pixels copied.
void PictureBox::redrawChanged(std::vector<QRectF> areas) {
    for (const PrintedCharacter& gone : std::exchange(m_erased, {})) areas.push_back(gone.area);
    std::vector<QRectF> places;
    for (QRectF area : areas) {
        for (auto place = places.begin(); place != places.end();) {
            if (place->intersects(area)) {
                area |= *place;
                place = places.erase(place);
            } else {
                ++place;
            }
        }
        places.push_back(area);
    }
    QRect shown;
    for (const QRectF& place : places) shown |= redraw(place);
    if (!shown.isEmpty()) update(shown);
}

// Restores the background in an area and draws the printed characters that reach into
// it; gives the area redrawn, in logical pixels.
QRect PictureBox::redraw(const QRectF& area) {
    const QRect pixels = devicePixels(area);
    copyPixels(m_background, m_image, pixels);
    const qreal ratio = m_image.devicePixelRatio();
    const QRectF restored(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio);
    for (const PrintedCharacter& printed : m_printed) {
        if (printed.area.intersects(restored)) {
            blendOver(glyph(printed.character).image, m_image,
                      (printed.area.topLeft() * ratio).toPoint(), pixels);
        }
    }
    return restored.toAlignedRect();
}

// One character in the fore colour on a transparent ground, cut to where it has ink
// (and a pixel around it for the smoothing), so that printing and showing it touch as
// few pixels as possible; offset places it from the top-left of its place in the line.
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
void PictureBox::resetImage() {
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
    QImage image = background;
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    if (!qFuzzyCompare(ratio, m_background.devicePixelRatio())) m_glyphs.clear();
    m_background = background;
    m_image = image;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), m_image, devicePixels(area));
}

QRect PictureBox::devicePixels(const QRectF& area) const {
    const qreal ratio = m_image.devicePixelRatio();
    return QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_image.size() != size() * devicePixelRatioF()) resetImage();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    m_click.press(*event);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_click.release(*event, rect())) emit clicked();
}
