#pragma once

#include <QAccessibleWidget>
#include <functional>

// How a screen reader presses one of the program's widgets: the press runs what a click
// runs, and is offered only while a click could reach the widget (enabled and shown),
// as Qt's own buttons do.
class AccessiblePressable : public QAccessibleWidget {
public:
    // Runs what a click on the widget runs.
    using Press = std::function<void()>;

    AccessiblePressable(QWidget* widget, QAccessible::Role role, Press press);

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

protected:
    // Whether a click on the widget does anything at all: a label that is plain text
    // offers no press that would do nothing.
    virtual bool offersPress() const { return true; }

private:
    bool pressable() const;

    Press m_press;
};
