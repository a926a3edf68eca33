#pragma once

#include <qnamespace.h>

#include <cstdint>

// The mouse-event arguments that the controls' events pass on: buttons as the bits
// 1 (left), 2 (right) and 4 (middle), modifier keys as 1 (Shift), 2 (Ctrl) and 4 (Alt).
std::int16_t mouseButtonCode(Qt::MouseButtons buttons);
std::int16_t shiftCode(Qt::KeyboardModifiers modifiers);
