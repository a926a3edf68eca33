#include "MouseArguments.h"

#include <QMouseEvent>

#include "platform/MouseCodes.h"
#include "platform/Twips.h"

MouseArguments mouseArguments(const QMouseEvent& event) {
    const Qt::MouseButtons buttons =
        event.type() == QEvent::MouseMove ? event.buttons() : Qt::MouseButtons(event.button());
    return {mouseButtonCode(buttons), shiftCode(event.modifiers()),
            static_cast<float>(event.position().x() * TwipsPerPixel),
            static_cast<float>(event.position().y() * TwipsPerPixel)};
}
