#pragma once

#include "controls/forms/AccessiblePressable.h"

// How a screen reader sees one of the program's drawn push buttons (a KvoButton, a glyph
// on a frame's title): a push button with the widget's accessible name and no children
// of its own, which the reader can press while a click could reach it.
class AccessiblePushButton : public AccessiblePressable {
public:
    AccessiblePushButton(QWidget* button, Press press);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};
