#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "FormLayout.h"

class FrameWakeup;
class QWidget;

// The controls of one window, built from its stored layout and found by name.
class Form {
public:
    // Creates the layout's controls on the window, in stored order, so that later ones
    // lie above earlier ones. Its timers can wake with the program's frames.
    static Form build(const FormLayout& layout, QWidget* window, FrameWakeup& frames);

    template <typename Control>
    Control* control(const QString& name) const {
        auto* found = qobject_cast<Control*>(m_controls.value(name));
        if (!found) qFatal("The layout has no control %s of that kind", qPrintable(name));
        return found;
    }

private:
    QHash<QString, QObject*> m_controls;
};
