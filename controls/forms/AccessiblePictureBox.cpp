#include "AccessiblePictureBox.h"

#include "PictureBox.h"

AccessiblePictureBox::AccessiblePictureBox(PictureBox* box)
    : AccessiblePressable(box, QAccessible::StaticText, [box] { box->click(); }) {}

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

bool AccessiblePictureBox::offersPress() const { return box()->isPressable(); }
