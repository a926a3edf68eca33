#include "WindowStateStyles.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

constexpr char ToolWindowProperty[] = "torvaneToolWindow";

void setToolWindowType(QWidget* window, bool tool) {
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Tool) return;
    const Qt::WindowFlags flags =
        (window->windowFlags() & ~Qt::WindowType_Mask) | (tool ? Qt::Tool : Qt::Window);
    if (flags == window->windowFlags()) return;
    if (QWindow* handle = window->windowHandle()) {
        // Through the widget the change would hide a shown window.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

}  // namespace

StateStyles stateStyles(const QWidget* window) {
    StateStyles styles;
    // Only a widget disabled itself counts: one inside a disabled container keeps its
    // own state, as a child window does.
    styles.setFlag(StateStyle::Disabled, window->testAttribute(Qt::WA_ForceDisabled));
    styles.setFlag(StateStyle::ToolWindow, window->property(ToolWindowProperty).toBool());
    return styles;
}

void setStateStyles(QWidget* window, StateStyles styles) {
    window->setEnabled(!styles.testFlag(StateStyle::Disabled));
    const bool tool = styles.testFlag(StateStyle::ToolWindow);
    window->setProperty(ToolWindowProperty, tool);
    if (window->isWindow()) setToolWindowType(window, tool);
}
