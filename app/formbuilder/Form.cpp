#include "Form.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include "controls/button/KvoButton.h"
#include "controls/common/ColorValue.h"
#include "controls/common/PropertyBag.h"
#include "controls/forms/ClassicLook.h"
#include "controls/forms/Fonts.h"
#include "controls/forms/Frame.h"
#include "controls/forms/Label.h"
#include "controls/forms/PictureBox.h"
#include "controls/forms/Twips.h"
#include "controls/skin/KvoSkin.h"
#include "platform/system/PreciseTimer.h"

namespace {

QFont fontOf(const ControlLayout& layout) {
    if (!layout.font) return defaultLayoutFont();
    return layoutFont(layout.font->name, layout.font->size, layout.font->bold);
}

// Name, position, size and visibility belong to the host for every control; a user
// control keeps its enabled state among its own persisted properties.
void place(QWidget* widget, const ControlLayout& layout) {
    widget->setObjectName(layout.name);
    widget->setGeometry(twipsRect(layout.left, layout.top, layout.width, layout.height));
    widget->setVisible(layout.visible);
}

void placeWithEnabledState(QWidget* widget, const ControlLayout& layout) {
    place(widget, layout);
    widget->setEnabled(layout.enabled);
}

QObject* buildLabel(const ControlLayout& layout, QWidget* container) {
    auto* label = new Label(container);
    label->setFont(fontOf(layout));
    label->setText(layout.caption);
    if (layout.foreColor) label->setForeColor(colorFromValue(*layout.foreColor));
    placeWithEnabledState(label, layout);
    label->setLayoutGeometry(label->geometry());
    return label;
}

QObject* buildPictureBox(const ControlLayout& layout, QWidget* container) {
    auto* picture = new PictureBox(container);
    picture->setPrintFont(fontOf(layout));
    if (layout.foreColor) picture->setForeColor(colorFromValue(*layout.foreColor));
    placeWithEnabledState(picture, layout);
    if (!layout.picture.isEmpty()) picture->setPicture(QImage(layout.picture));
    return picture;
}

QObject* buildFrame(const ControlLayout& layout, QWidget* container) {
    auto* frame = new Frame(container);
    frame->setFont(fontOf(layout));
    frame->setTitle(layout.caption);
    placeWithEnabledState(frame, layout);
    return frame;
}

QObject* buildCommandButton(const ControlLayout& layout, QWidget* container) {
    auto* button = new QPushButton(layout.caption, container);
    keepClassicLook(button);
    button->setFont(fontOf(layout));
    // The keys that a focused push button would take (Space presses it) are the
    // stopwatch's shortcuts in every window: the layouts' push buttons act on the mouse.
    button->setFocusPolicy(Qt::NoFocus);
    placeWithEnabledState(button, layout);
    return button;
}

QObject* buildKvoButton(const ControlLayout& layout, QWidget* container) {
    auto* button = new KvoButton(container);
    button->readProperties(PropertyBag(layout.properties));
    place(button, layout);
    return button;
}

QObject* buildKvoSkin(const ControlLayout& layout, QWidget* container) {
    auto* skin = new KvoSkin(container);
    skin->readProperties(PropertyBag(layout.properties));
    place(skin, layout);
    return skin;
}

QObject* buildTimer(const ControlLayout& layout, QWidget* container, FrameWakeup& frames) {
    auto* timer = new PreciseTimer(frames, container);
    timer->setObjectName(layout.name);
    timer->setInterval(layout.interval);
    timer->setEnabled(layout.enabled);
    return timer;
}

}  // namespace

// The window's own background is the layout's too, whatever the desktop's palette.
Form Form::build(const FormLayout& layout, QWidget* window, FrameWakeup& frames) {
    keepClassicLook(window);
    Form form;
    for (const ControlLayout& control : layout.controls) {
        auto* container =
            control.container.isEmpty() ? window : form.control<QWidget>(control.container);
        QObject* built = nullptr;
        if (control.kind == QLatin1String("Label")) {
            built = buildLabel(control, container);
        } else if (control.kind == QLatin1String("PictureBox")) {
            built = buildPictureBox(control, container);
        } else if (control.kind == QLatin1String("Timer")) {
            built = buildTimer(control, container, frames);
        } else if (control.kind == QLatin1String("Frame")) {
            built = buildFrame(control, container);
        } else if (control.kind == QLatin1String("CommandButton")) {
            built = buildCommandButton(control, container);
        } else if (control.kind == QLatin1String("KvoButton")) {
            built = buildKvoButton(control, container);
        } else if (control.kind == QLatin1String("KvoSkin")) {
            built = buildKvoSkin(control, container);
        }
        if (!built) qFatal("Unknown control kind %s", qPrintable(control.kind));
        form.m_controls.insert(control.name, built);
    }
    return form;
}
