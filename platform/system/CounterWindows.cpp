#include <windows.h>

#include "Counter.h"

// The performance counter counts from the start of Windows, sleep and hibernation
// included; the "unbiased" interrupt time does not count them. It is also the finest clock
// that Windows offers. Both calls always succeed on Windows XP and later.

bool BootTimeCounter::queryFrequency(std::int64_t& ticksPerSecond) {
    LARGE_INTEGER frequency{};
    const bool ok = QueryPerformanceFrequency(&frequency) != 0;
    ticksPerSecond = ok ? frequency.QuadPart : 0;
    return ok;
}

bool BootTimeCounter::queryCounter(std::int64_t& ticks) {
    LARGE_INTEGER count{};
    const bool ok = QueryPerformanceCounter(&count) != 0;
    ticks = ok ? count.QuadPart : 0;
    return ok;
}
