#include "Label.h"

#include <QMouseEvent>
#include <utility>

#include "ClassicLook.h"

Label::Label(QWidget* parent) : QLabel(parent) {
    keepClassicLook(this);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::setLayoutGeometry(const QRect& rect) {
    m_layoutSize = rect.size();
    setGeometry(rect);
    fitCaption();
}

// Captions are set on every frame of a running clock, mostly to what they already hold.
void Label::setCaption(const QString& text) {
    if (isHidden()) {
        m_hiddenCaption = text;
        return;
    }
    m_hiddenCaption.reset();
    if (text == this->text()) return;
    setText(text);
    fitCaption();
}

void Label::fitCaption() {
    if (m_layoutSize.isValid()) resize(m_layoutSize.expandedTo(sizeHint()));
}

void Label::setVisible(bool visible) {
    if (visible && m_hiddenCaption) setText(*std::exchange(m_hiddenCaption, std::nullopt));
    QLabel::setVisible(visible);
}

void Label::showEvent(QShowEvent* event) {
    fitCaption();
    QLabel::showEvent(event);
}

void Label::setBold(bool bold) {
    if (font().bold() == bold) return;
    QFont bolder = font();
    bolder.setBold(bold);
    setFont(bolder);
    adjustSize();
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
    if (m_click.release(*event, rect())) click();
}

void Label::setAccessibleRole(QAccessible::Role role) {
    Q_ASSERT_X(
        role == QAccessible::StaticText || role == QAccessible::Link || role == QAccessible::Button,
        "Label::setAccessibleRole", "a label is static text, a link or a button");
    m_accessibleRole = role;
}

bool Label::isPressable() const { return m_accessibleRole != QAccessible::StaticText; }

void Label::setSpokenName(const QString& name) {
    if (name != accessibleName()) setAccessibleName(name);
}

void Label::click() { emit clicked(); }
