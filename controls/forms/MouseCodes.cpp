#include "MouseCodes.h"

std::int16_t mouseButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons.testFlag(Qt::LeftButton)) code |= 1;
    if (buttons.testFlag(Qt::RightButton)) code |= 2;
    if (buttons.testFlag(Qt::MiddleButton)) code |= 4;
    return static_cast<std::int16_t>(code);
}

std::int16_t shiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) code |= 1;
    if (modifiers.testFlag(Qt::ControlModifier)) code |= 2;
    if (modifiers.testFlag(Qt::AltModifier)) code |= 4;
    return static_cast<std::int16_t>(code);
}
