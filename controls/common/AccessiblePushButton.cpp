#include "AccessiblePushButton.h"

#include <QWidget>

AccessiblePushButton::AccessiblePushButton(QWidget* button, Press press)
    : QAccessibleWidget(button, QAccessible::Button), m_press(std::move(press)) {}

// A caption drawn on the button is its name, not a second text to read.
int AccessiblePushButton::childCount() const { return 0; }

QAccessibleInterface* AccessiblePushButton::child(int) const { return nullptr; }

int AccessiblePushButton::indexOfChild(const QAccessibleInterface*) const { return -1; }

// Only a button that a click could reach offers the press, as Qt's own buttons do.
QStringList AccessiblePushButton::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (clickable()) names.prepend(pressAction());
    return names;
}

void AccessiblePushButton::doAction(const QString& action) {
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    if (clickable()) m_press();
}

bool AccessiblePushButton::clickable() const {
    return widget()->isEnabled() && widget()->isVisible();
}
