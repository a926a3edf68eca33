#pragma once

#include "AccessiblePressable.h"

class Label;

// How a screen reader sees a forms label: its caption (or the name its window gave it)
// as static text, or a link or a button that the reader can press as a click.
class AccessibleLabel : public AccessiblePressable {
public:
    explicit AccessibleLabel(Label* label);

    // The creator for the program's accessibility factory: an interface for a Label,
    // nothing for any other object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

protected:
    bool offersPress() const override;

private:
    Label* label() const;
};
