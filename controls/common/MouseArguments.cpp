#include "MouseArguments.h"

#include <QDropEvent>
#include <QMouseEvent>

#include "controls/forms/MouseCodes.h"
#include "controls/forms/Twips.h"

namespace {

float twipsOf(qreal pixels) { return static_cast<float>(pixels * TwipsPerPixel); }

}  // namespace

MouseArguments mouseArguments(const QMouseEvent& event) {
    const Qt::MouseButtons buttons =
        event.type() == QEvent::MouseMove ? event.buttons() : Qt::MouseButtons(event.button());
    return {mouseButtonCode(buttons), shiftCode(event.modifiers()), twipsOf(event.position().x()),
            twipsOf(event.position().y())};
}

MouseArguments dropArguments(const QDropEvent& event) {
    return {mouseButtonCode(event.buttons()), shiftCode(event.modifiers()),
            twipsOf(event.position().x()), twipsOf(event.position().y())};
}

QMouseEvent* asMouseEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event);
        default:
            return nullptr;
    }
}
