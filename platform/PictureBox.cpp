#include "PictureBox.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_font = font();
}

void PictureBox::setPicture(const QImage& picture) {
    m_picture = picture;
    m_image = QImage();
    resetImage();
}

void PictureBox::setForeColor(const QColor& color) {
    m_foreColor = color;
    m_glyphs.clear();
}

void PictureBox::setPrintFont(const QFont& font) {
    m_font = font;
    m_glyphs.clear();
}

void PictureBox::clear() {
    m_image = m_background;
    m_position = {};
    update();
}

void PictureBox::print(const QString& text) {
    if (m_image.isNull()) resetImage();
    const QFontMetricsF metrics(m_font);
    {
        QPainter painter(&m_image);
        qreal x = m_position.x();
        for (const QChar character : text) {
            painter.drawImage(QPointF(x, m_position.y()), glyph(character));
            x += metrics.horizontalAdvance(character);
        }
    }
    m_position = {0, m_position.y() + metrics.height()};
    update();
}

// One character in the fore colour on a transparent ground, as tall as a line of the
// font, with its baseline where a printed line puts it.
const QImage& PictureBox::glyph(QChar character) {
    auto found = m_glyphs.constFind(character);
    if (found != m_glyphs.constEnd()) return *found;

    const QFontMetricsF metrics(m_font);
    const qreal ratio = devicePixelRatioF();
    const QSizeF size(metrics.horizontalAdvance(character), metrics.height());
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(m_font);
    painter.setPen(m_foreColor);
    painter.drawText(QPointF(0, metrics.ascent()), QString(character));
    painter.end();
    return *m_glyphs.insert(character, image);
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
    const qreal ratio = m_image.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QRectF(area), m_image, source);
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
