#pragma once

#include "AccessiblePressable.h"

class PictureBox;

// How a screen reader sees a picture box: static text named with what its owner says it
// shows, read when asked and never announced; pressable as a click where the box is.
class AccessiblePictureBox : public AccessiblePressable {
public:
    explicit AccessiblePictureBox(PictureBox* box);

    // The creator for the program's accessibility factory: an interface for a PictureBox,
    // nothing for any other object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    QString text(QAccessible::Text kind) const override;

protected:
    bool offersPress() const override;

private:
    PictureBox* box() const;
};
