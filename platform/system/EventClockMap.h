#pragma once

#include <cstdint>
#include <optional>

// Maps the time that the window system stamped on an input event to the reading that the
// counter had at that moment, so that a command takes the moment of its key or button and
// not the moment the program got round to it.
//
// Window systems stamp events in milliseconds of their own clock, kept in 32 bits (it wraps
// every 49.7 days): the X server, Xwayland and the common Wayland compositors on the
// monotonic clock, Windows on its tick count. A stamp that lies within the last minute of
// this machine's clock is taken as that clock's: the event's age is the clock now minus its
// stamp, and the event happened that long before the counter's reading now, which stays
// right across a suspend (the counter counts it, the monotonic clock does not). A server on
// another machine stamps with a clock of its own, whose stamps fall anywhere in the 49.7
// days; for it the smallest difference seen between the clock now and a stamp stands for
// the offset of the two clocks, and an event's age is its difference beyond that.
class EventClockMap {
public:
    // An event older than this is not taken at its stamp: a clock that jumped, or a server
    // that restarted, says more than a program held up for so long.
    static constexpr std::int64_t FarPastNs = 60'000'000'000;
    // A stamp this far ahead of the clock now still counts as now: the clocks are read a
    // moment apart.
    static constexpr std::int64_t ToleranceNs = 2'000'000;

    // The counter's reading at the moment of an event stamped `stampMs`, given the window
    // system's clock now in nanoseconds and the counter now, which counts `frequency`
    // ticks a second. An event without a stamp (0), or with one in the future or far in the
    // past, takes the counter now: the moment it is handled.
    std::int64_t counterAt(std::uint32_t stampMs, std::int64_t clockNowNs, std::int64_t counterNow,
                           std::int64_t frequency);

private:
    std::int64_t ageOf(std::uint32_t stampMs, std::int64_t clockNowNs);

    // The smallest difference seen between the clock now and a stamp of another machine's
    // clock.
    std::optional<std::int64_t> m_smallestNs;
};
