#include <time.h>

#include "Counter.h"

// The boot-time clock in nanoseconds: unlike the monotonic clock it goes on through
// suspend.
namespace {
constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
}

bool BootTimeCounter::queryFrequency(std::int64_t& ticksPerSecond) {
    timespec resolution{};
    if (clock_getres(CLOCK_BOOTTIME, &resolution) != 0) {
        ticksPerSecond = 0;
        return false;
    }
    ticksPerSecond = NanosecondsPerSecond;
    return true;
}

bool BootTimeCounter::queryCounter(std::int64_t& ticks) {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        ticks = 0;
        return false;
    }
    ticks = std::int64_t{now.tv_sec} * NanosecondsPerSecond + now.tv_nsec;
    return true;
}
