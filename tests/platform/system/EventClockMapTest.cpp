#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/system/EventClockMap.h"

namespace {

constexpr std::int64_t Millisecond = 1'000'000;
constexpr std::int64_t Second = 1'000 * Millisecond;
// A counter of 10 MHz, as Windows' performance counter often runs, far from the
// window system's clock: the mapping works in ages, never in the clocks' own values.
constexpr std::int64_t Frequency = 10'000'000;
constexpr std::int64_t CounterNow = 987'654'321'000;
constexpr std::int64_t TicksPerMillisecond = Frequency / 1000;

// The age in milliseconds that the map gave an event: how long before the counter's reading
// now it put the event's moment.
double ageOf(EventClockMap& map, std::uint32_t stamp, std::int64_t clockNow) {
    const std::int64_t counter = map.counterAt(stamp, clockNow, CounterNow, Frequency);
    return static_cast<double>(CounterNow - counter) / TicksPerMillisecond;
}

// On this machine's clock an event is as old as the clock says, to the middle of its
// millisecond, also when it is the first the program sees and it was held up; the 32-bit
// stamp wraps every 49.7 days.
TEST(EventClockMapTest, OnThisMachinesClockAnEventIsAsOldAsItsStamp) {
    struct Case {
        std::uint32_t stamp;
        std::int64_t clockNow;
        double age;
    };
    const std::int64_t day = 86'400 * Second;
    const std::int64_t wrap = std::int64_t{1} << 32;
    for (const Case& row : std::vector<Case>{
             {1'000, 1'005 * Millisecond, 4.5},
             {1'000, 1'000 * Millisecond, 0},  // its own millisecond: not in the future
             {5'000, 5'300 * Millisecond + Millisecond / 2, 300},
             {5'000, 6'400 * Millisecond + Millisecond / 2, 1'400},  // its first event, late
             {static_cast<std::uint32_t>(60 * day / Millisecond), 60 * day + 20 * Millisecond,
              19.5},
             {3, (wrap + 5) * Millisecond, 1.5},  // just after the wrap
             {static_cast<std::uint32_t>(wrap - 2), (wrap + 1) * Millisecond, 2.5},  // across
         }) {
        EventClockMap map;
        EXPECT_DOUBLE_EQ(ageOf(map, row.stamp, row.clockNow), row.age)
            << "stamp " << row.stamp << " at " << row.clockNow;
    }
}

// No stamp, or one that cannot be this event's (ahead of the clock, or older than any
// wait for the program could explain), takes the moment the event is handled.
TEST(EventClockMapTest, AnEventWithoutAUsableStampIsTakenNow) {
    const std::int64_t clockNow = 3'600 * Second;
    EventClockMap none;
    EXPECT_EQ(ageOf(none, 0, clockNow), 0);
    EventClockMap ahead;
    EXPECT_EQ(ageOf(ahead, 3'600'000 + 500, clockNow), 0);
    EventClockMap farPast;
    EXPECT_EQ(ageOf(farPast, 3'600'000 - 120'000, clockNow), 0);
}

// A server on another machine stamps with a clock of its own: the smallest difference
// seen between our clock and its stamps stands for the offset of the two, an event's age
// is its difference beyond that, and a jump of that clock starts the offset again.
TEST(EventClockMapTest, AnotherMachinesClockIsMappedByTheSmallestDifferenceSeen) {
    EventClockMap map;
    const std::int64_t offset = 7'200 * Second;  // that clock is two hours behind ours
    std::int64_t now = 10'000 * Second;
    auto event = [&](std::int64_t delay) {
        const auto stamp = static_cast<std::uint32_t>((now - offset - delay) / Millisecond);
        return ageOf(map, stamp, now);
    };
    EXPECT_EQ(event(30 * Millisecond), 0);  // the first difference seen is the offset
    now += Second;
    EXPECT_EQ(event(45 * Millisecond), 15);
    now += Second;
    EXPECT_EQ(event(10 * Millisecond), 0);  // a smaller one moves it
    now += Second;
    EXPECT_EQ(event(250 * Millisecond), 240);
    now += Second;
    EXPECT_EQ(event(10 * Millisecond + 90 * Second), 0);  // that clock jumped back
    now += Second;
    EXPECT_EQ(event(22 * Millisecond + 90 * Second), 12);
}

}  // namespace
