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

// The system's count since it started, which never goes back and keeps counting while
// the computer sleeps, so that a stopwatch left running over a laptop's suspend shows
// the real elapsed time. One implementation per system.
class BootTimeCounter final : public Counter {
public:
    bool queryFrequency(std::int64_t& ticksPerSecond) override;
    bool queryCounter(std::int64_t& ticks) override;
};
