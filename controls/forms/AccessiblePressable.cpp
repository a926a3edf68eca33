#include "AccessiblePressable.h"

#include <QWidget>

AccessiblePressable::AccessiblePressable(QWidget* widget, QAccessible::Role role, Press press)
    : QAccessibleWidget(widget, role), m_press(std::move(press)) {}

QStringList AccessiblePressable::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (pressable()) names.prepend(pressAction());
    return names;
}

void AccessiblePressable::doAction(const QString& action) {
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    if (pressable()) m_press();
}

bool AccessiblePressable::pressable() const {
    return offersPress() && widget()->isEnabled() && widget()->isVisible();
}
