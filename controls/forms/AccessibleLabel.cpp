#include "AccessibleLabel.h"

#include "Label.h"

AccessibleLabel::AccessibleLabel(Label* label) : QAccessibleWidget(label) {}

QAccessibleInterface* AccessibleLabel::create(const QString& className, QObject* object) {
    if (className != QLatin1String(Label::staticMetaObject.className())) return nullptr;
    auto* label = qobject_cast<Label*>(object);
    return label ? new AccessibleLabel(label) : nullptr;
}

Label* AccessibleLabel::label() const { return static_cast<Label*>(widget()); }

QAccessible::Role AccessibleLabel::role() const { return label()->accessibleRole(); }

QAccessible::State AccessibleLabel::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = label()->accessibleRole() == QAccessible::Link;
    return state;
}

// A name the window gave wins over the caption: a lap slot is read with its number.
QString AccessibleLabel::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->text();
    return QAccessibleWidget::text(kind);
}

// Only what a click could reach: a disabled or hidden label gets no mouse input.
bool AccessibleLabel::pressable() const {
    return label()->isPressable() && label()->isEnabled() && label()->isVisible();
}

QStringList AccessibleLabel::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (pressable()) names.prepend(pressAction());
    return names;
}

void AccessibleLabel::doAction(const QString& action) {
    if (action == pressAction() && pressable()) {
        label()->click();
        return;
    }
    QAccessibleWidget::doAction(action);
}
