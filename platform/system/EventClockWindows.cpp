#include <windows.h>

#include "EventClock.h"

// Messages carry the tick count of their moment, which moves in steps of the system's
// timer interrupt (10 to 16 ms): the same steps in the clock now and in the stamp.
std::int64_t eventClockNow() { return static_cast<std::int64_t>(GetTickCount64()) * 1'000'000; }
