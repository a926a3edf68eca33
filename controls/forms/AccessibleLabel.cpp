#include "AccessibleLabel.h"

#include "Label.h"

AccessibleLabel::AccessibleLabel(Label* label)
    : AccessiblePressable(label, QAccessible::StaticText, [label] { label->click(); }) {}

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

bool AccessibleLabel::offersPress() const { return label()->isPressable(); }
