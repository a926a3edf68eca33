#include "AccessiblePictureBox.h"

#include "PictureBox.h"

AccessiblePictureBox::AccessiblePictureBox(PictureBox* box)
    : QAccessibleWidget(box, QAccessible::StaticText) {}

QAccessibleInterface* AccessiblePictureBox::create(const QString& className, QObject* object) {
    if (className != QLatin1String(PictureBox::staticMetaObject.className())) return nullptr;
    auto* box = qobject_cast<PictureBox*>(object);
    return box ? new AccessiblePictureBox(box) : nullptr;
}

PictureBox* AccessiblePictureBox::box() const { return static_cast<PictureBox*>(widget()); }

QString AccessiblePictureBox::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && box()->accessibleName().isEmpty()) return box()->spokenText();
    return QAccessibleWidget::text(kind);
}

QStringList AccessiblePictureBox::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (box()->isPressable()) names.prepend(pressAction());
    return names;
}

void AccessiblePictureBox::doAction(const QString& action) {
    if (action == pressAction() && box()->isPressable()) {
        box()->click();
        return;
    }
    QAccessibleWidget::doAction(action);
}
