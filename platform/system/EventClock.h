#pragma once

#include <cstdint>

// The clock that the window system stamps input events with, now, in nanoseconds: the
// monotonic clock on Linux (X servers, Xwayland and the common Wayland compositors), the
// tick count on Windows. One implementation per system.
std::int64_t eventClockNow();
