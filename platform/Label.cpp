#include "Label.h"

#include <QMouseEvent>

Label::Label(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setLayoutGeometry(const QRect& rect) {
    m_layoutSize = rect.size();
    setGeometry(rect);
    fitCaption();
}

void Label::setCaption(const QString& text) {
    setText(text);
    fitCaption();
}

void Label::fitCaption() {
    if (m_layoutSize.isValid()) resize(m_layoutSize.expandedTo(sizeHint()));
}

void Label::setForeColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void Label::mousePressEvent(QMouseEvent* event) {
    m_click.press(*event);
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_click.release(*event, rect())) emit clicked();
}
