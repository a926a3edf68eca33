#pragma once

#include <cstdint>

// The high-resolution counter that the clock measures elapsed time with. Both reads
// report success the way the clock expects to check it: false means the value is unset.
class Counter {
public:
    virtual ~Counter() = default;
    virtual bool queryFrequency(std::int64_t& ticksPerSecond) = 0;
    virtual bool queryCounter(std::int64_t& ticks) = 0;
};

// Nanoseconds of the boot-time clock: monotonic like a performance counter, and unlike
// the monotonic clock it keeps counting while the computer sleeps, so a stopwatch left
// running over a laptop's suspend shows the real elapsed time.
class BootTimeCounter final : public Counter {
public:
    bool queryFrequency(std::int64_t& ticksPerSecond) override;
    bool queryCounter(std::int64_t& ticks) override;
};
