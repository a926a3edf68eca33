#include "Form.h"

#include <QImage>
#include <QWidget>

#include "controls/common/ColorValue.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/PreciseTimer.h"
#include "platform/Twips.h"

namespace {

QFont fontOf(const ControlLayout& layout) {
    if (!layout.font) return defaultLayoutFont();
    return layoutFont(layout.font->name, layout.font->size, layout.font->bold);
}

void place(QWidget* widget, const ControlLayout& layout) {
    widget->setObjectName(layout.name);
    widget->setGeometry(twipsRect(layout.left, layout.top, layout.width, layout.height));
    widget->setEnabled(layout.enabled);
    widget->setVisible(layout.visible);
}

QObject* buildLabel(const ControlLayout& layout, QWidget* container) {
    auto* label = new Label(container);
    label->setFont(fontOf(layout));
    label->setText(layout.caption);
    if (layout.foreColor) label->setForeColor(colorFromValue(*layout.foreColor));
    place(label, layout);
    return label;
}

QObject* buildPictureBox(const ControlLayout& layout, QWidget* container) {
    auto* picture = new PictureBox(container);
    picture->setPrintFont(fontOf(layout));
    if (layout.foreColor) picture->setForeColor(colorFromValue(*layout.foreColor));
    place(picture, layout);
    if (!layout.picture.isEmpty()) picture->setPicture(QImage(layout.picture));
    return picture;
}

QObject* buildTimer(const ControlLayout& layout, QWidget* container) {
    auto* timer = new PreciseTimer(container);
    timer->setObjectName(layout.name);
    timer->setInterval(layout.interval);
    timer->setEnabled(layout.enabled);
    return timer;
}

}  // namespace

Form Form::build(const FormLayout& layout, QWidget* window) {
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
            built = buildTimer(control, container);
        }
        if (!built) qFatal("Unknown control kind %s", qPrintable(control.kind));
        form.m_controls.insert(control.name, built);
    }
    return form;
}
