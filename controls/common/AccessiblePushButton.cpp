#include "AccessiblePushButton.h"

AccessiblePushButton::AccessiblePushButton(QWidget* button, Press press)
    : AccessiblePressable(button, QAccessible::Button, std::move(press)) {}

// A caption drawn on the button is its name, not a second text to read.
int AccessiblePushButton::childCount() const { return 0; }

QAccessibleInterface* AccessiblePushButton::child(int) const { return nullptr; }

int AccessiblePushButton::indexOfChild(const QAccessibleInterface*) const { return -1; }
