#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "stopwatch/Clock.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Printers.h"

namespace {

// A clock that has loaded and is running, ticking on a counter the test moves.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(clock.load(), Clock::LoadResult::Ready);
        clock.ZeroClock(counter.now);
        clock.Running = true;
    }

    void setTime(int hours, int minutes, int seconds, int milliseconds) {
        clock.Hours = static_cast<std::int16_t>(hours);
        clock.Minutes = static_cast<std::int16_t>(minutes);
        clock.Seconds = static_cast<std::int16_t>(seconds);
        clock.Milliseconds = static_cast<std::int16_t>(milliseconds);
    }

    void tickAfter(double milliseconds) {
        counter.advanceMilliseconds(milliseconds);
        ASSERT_EQ(clock.ClockTick(), Clock::TickResult::Advanced);
    }

    FakeCounter counter;
    Clock clock{counter};
};

TEST_F(ClockTest, LoadReportsTheFirstCounterCallThatFails) {
    FakeCounter noFrequency;
    noFrequency.frequencyFails = true;
    Clock first(noFrequency);
    EXPECT_EQ(first.load(), Clock::LoadResult::FrequencyFailed);
    EXPECT_EQ(noFrequency.reads, 0);

    FakeCounter noReading;
    noReading.counterFails = true;
    Clock second(noReading);
    EXPECT_EQ(second.load(), Clock::LoadResult::CounterFailed);
    EXPECT_EQ(second.Frequency, noReading.frequency);
}

TEST_F(ClockTest, RestsAtZero) { EXPECT_EQ(clock.timeText(), "00:00:00.000"); }

TEST_F(ClockTest, TickWhileStoppedChangesNothingAndReadsNoCounter) {
    tickAfter(1234);
    clock.Running = false;
    const int reads = counter.reads;
    counter.advanceMilliseconds(5000);
    EXPECT_EQ(clock.ClockTick(), Clock::TickResult::Idle);
    EXPECT_EQ(counter.reads, reads);
    EXPECT_EQ(clock.timeText(), "00:00:01.234");
}

TEST_F(ClockTest, FailedCounterReadInATickChangesNothing) {
    tickAfter(10.5);
    counter.counterFails = true;
    counter.advanceMilliseconds(100);
    EXPECT_EQ(clock.ClockTick(), Clock::TickResult::CounterFailed);
    EXPECT_EQ(clock.timeText(), "00:00:00.010");
    EXPECT_EQ(clock.MsAccumulator, 5000);

    counter.counterFails = false;
    EXPECT_EQ(clock.ClockTick(), Clock::TickResult::Advanced);
    EXPECT_EQ(clock.timeText(), "00:00:00.110");
}

TEST_F(ClockTest, ElapsedTimeRoundsToTenThousandthsAndKeepsTheFraction) {
    counter.frequency = 100'000'000'000;  // so that 15.62345678 ms is a whole count
    ASSERT_EQ(clock.load(), Clock::LoadResult::Ready);
    clock.MsAccumulator = 5000;
    counter.now += 1'562'345'678;
    clock.ClockTick();
    EXPECT_EQ(clock.Milliseconds, 16);
    EXPECT_EQ(clock.MsAccumulator, 1235);
}

TEST_F(ClockTest, ExactHalvesOfTheLastPlaceRoundToEven) {
    counter.frequency = 100'000'000'000;
    ASSERT_EQ(clock.load(), Clock::LoadResult::Ready);
    counter.now += 25'000;  // 0.00025 ms
    clock.ClockTick();
    EXPECT_EQ(clock.MsAccumulator, 2);
    counter.now += 35'000;  // 0.00035 ms
    clock.ClockTick();
    EXPECT_EQ(clock.MsAccumulator, 6);
}

struct Carry {
    int hours, minutes, seconds, milliseconds;
    const char* after;
};

void PrintTo(const Carry& row, std::ostream* out) { *out << "to " << row.after; }

class ClockCarryTest : public ClockTest, public ::testing::WithParamInterface<Carry> {};

TEST_P(ClockCarryTest, OneMillisecondCarriesThroughEveryLevel) {
    const Carry carry = GetParam();
    setTime(carry.hours, carry.minutes, carry.seconds, carry.milliseconds);
    tickAfter(1);
    EXPECT_EQ(clock.timeText(), carry.after);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, ClockCarryTest,
                         ::testing::Values(Carry{0, 0, 0, 999, "00:00:01.000"},
                                           Carry{0, 0, 59, 999, "00:01:00.000"},
                                           Carry{0, 59, 59, 999, "01:00:00.000"},
                                           Carry{99, 59, 59, 999, "100:00:00.000"},
                                           Carry{123, 59, 59, 998, "123:59:59.999"},
                                           Carry{1, 2, 3, 44, "01:02:03.045"}));

struct LongTick {
    int hours, minutes, seconds, milliseconds;
    double elapsed;
    const char* after;
};

void PrintTo(const LongTick& row, std::ostream* out) {
    *out << row.elapsed << " ms to " << row.after;
}

class ClockLongTickTest : public ClockTest, public ::testing::WithParamInterface<LongTick> {};

// A tick of a second or more (the program held up, the computer asleep) carries all of
// it at once; shorter ticks step once per level as ever. Either way the time text keeps
// its shape and nothing is left over for the next tick to carry.
TEST_P(ClockLongTickTest, CarriesEverythingAtOnceAndKeepsTheTimeTextsShape) {
    const LongTick tick = GetParam();
    setTime(tick.hours, tick.minutes, tick.seconds, tick.milliseconds);
    const QString after = QString::fromLatin1(tick.after);
    tickAfter(tick.elapsed);
    EXPECT_EQ(clock.timeText(), after);
    tickAfter(0);
    EXPECT_EQ(clock.timeText(), after);
}

INSTANTIATE_TEST_SUITE_P(AroundOneSecond, ClockLongTickTest,
                         ::testing::Values(LongTick{0, 0, 5, 300, 999, "00:00:06.299"},
                                           LongTick{0, 0, 5, 999, 999, "00:00:06.998"},
                                           LongTick{0, 0, 5, 300, 1000, "00:00:06.300"},
                                           LongTick{0, 0, 5, 999, 1000, "00:00:06.999"},
                                           LongTick{0, 0, 5, 300, 1001, "00:00:06.301"},
                                           LongTick{0, 0, 5, 999, 1999, "00:00:07.998"},
                                           LongTick{0, 0, 5, 300, 2000, "00:00:07.300"},
                                           LongTick{0, 0, 59, 999, 1001, "00:01:01.000"}));

INSTANTIATE_TEST_SUITE_P(Seconds, ClockLongTickTest,
                         ::testing::Values(LongTick{0, 0, 3, 73, 20'000, "00:00:23.073"},
                                           LongTick{0, 59, 50, 0, 20'000, "01:00:10.000"},
                                           LongTick{0, 0, 5, 300, 32'467, "00:00:37.767"},
                                           LongTick{0, 0, 5, 300, 32'468, "00:00:37.768"},
                                           LongTick{0, 0, 5, 300, 33'000, "00:00:38.300"},
                                           LongTick{1, 59, 59, 999, 33'000, "02:00:32.999"}));

// Hours stop at their 16-bit limit, and the clock holds at the last time it can show.
INSTANTIATE_TEST_SUITE_P(
    FieldLimits, ClockLongTickTest,
    ::testing::Values(LongTick{32766, 59, 59, 999, 1, "32767:00:00.000"},
                      LongTick{32767, 59, 59, 0, 999, "32767:59:59.999"},
                      LongTick{32767, 59, 30, 0, 20'000, "32767:59:50.000"},
                      LongTick{32767, 59, 50, 0, 20'000, "32767:59:59.999"},
                      LongTick{32767, 59, 59, 999, 1, "32767:59:59.999"},
                      LongTick{0, 0, 0, 0, 3'600'000.0 * 30'660, "30660:00:00.000"},
                      LongTick{0, 0, 0, 0, 3'600'000.0 * 32'768, "32767:59:59.999"},
                      LongTick{0, 0, 0, 0, 3'600'000.0 * 24 * 365 * 40, "32767:59:59.999"}));

// Long ticks carry whole milliseconds only and keep the rest, as short ones do.
TEST_F(ClockTest, LongTicksKeepTheFractionForTheNextTick) {
    for (int tick = 0; tick < 100; ++tick) {
        counter.now += 12'345'678;  // 1234.5678 ms
        clock.ClockTick();
    }
    EXPECT_EQ(clock.timeText(), "00:02:03.456");
    EXPECT_EQ(clock.MsAccumulator, 7800);
}

// Beyond what 16-bit fields hold, the clock carries everything at once (a tick after
// the computer slept) and holds at the last hour it can show.
TEST_F(ClockTest, TicksBeyondTheFieldLimitsStayBounded) {
    setTime(0, 0, 0, 999);
    tickAfter(40'000);
    EXPECT_EQ(clock.timeText(), "00:00:40.999");

    tickAfter(3'600'000.0 * 5 + 1);
    EXPECT_EQ(clock.timeText(), "05:00:41.000");

    setTime(32767, 59, 59, 999);
    tickAfter(1);
    EXPECT_EQ(clock.timeText(), "32767:59:59.999");
    tickAfter(3'600'000.0 * 3);
    EXPECT_EQ(clock.timeText(), "32767:59:59.999");
    EXPECT_EQ(clock.MsAccumulator, 0);
}

TEST_F(ClockTest, ZeroClockZeroesHoursTooAndCountsFromNow) {
    setTime(1, 23, 45, 678);
    clock.MsAccumulator = 9999;
    counter.advanceMilliseconds(500);
    clock.ZeroClock(counter.now);
    tickAfter(2.5);
    EXPECT_EQ(clock.timeText(), "00:00:00.002");
    EXPECT_EQ(clock.MsAccumulator, 5000);
}

TEST_F(ClockTest, ContinuingAfterAStopDropsTheStoppedIntervalAndKeepsTheFraction) {
    tickAfter(1000.25);
    clock.Running = false;
    counter.advanceMilliseconds(10'000);
    clock.RebaseCounter(counter.now);
    clock.Running = true;
    tickAfter(0.75);
    EXPECT_EQ(clock.timeText(), "00:00:01.001");
    EXPECT_EQ(clock.MsAccumulator, 0);
}

// Whatever the tick lengths, the clock adds up to what the counter measured: per-tick
// rounding must neither drift nor lose the carried rest.
TEST_F(ClockTest, RandomTicksAddUpToTheCounterToTheMillisecond) {
    counter.frequency = 1'000'000'000;
    ASSERT_EQ(clock.load(), Clock::LoadResult::Ready);
    clock.ZeroClock(counter.now);
    const std::int64_t start = counter.now;
    std::mt19937_64 random(20261212);
    std::uniform_int_distribution<std::int64_t> tickLength(0, 40'000'000);
    for (int tick = 0; tick < 200'000; ++tick) {
        counter.now += tickLength(random);
        clock.ClockTick();
        ASSERT_LT(clock.Milliseconds, 1000);
        ASSERT_LT(clock.Seconds, 60);
        ASSERT_LT(clock.Minutes, 60);
    }
    const double truth = static_cast<double>(counter.now - start) / 1e6;
    const double shown =
        ((clock.Hours * 60.0 + clock.Minutes) * 60 + clock.Seconds) * 1000 + clock.Milliseconds;
    const double measured = shown + static_cast<double>(clock.MsAccumulator) / 10'000;
    EXPECT_NEAR(measured, truth, 0.05);
    EXPECT_NEAR(shown, std::floor(truth), 1);
    EXPECT_EQ(shown, std::floor(measured));
}

// A command acts at the counter's reading of its moment, which the screen's ticks may have
// passed already: the clock counts from a start's moment and stops at a stop's, and a lap
// reads the time at its own moment without moving the clock.
TEST_F(ClockTest, CommandsActAtTheirMomentBeforeOrAfterTheLastTick) {
    clock.reset(counter.now);
    const std::int64_t pressed = counter.now;
    counter.advanceMilliseconds(40);
    clock.start(pressed);
    tickAfter(960);
    EXPECT_EQ(clock.timeText(), "00:00:01.000");

    const std::int64_t ticked = counter.now;
    const std::int64_t millisecond = counter.frequency / 1000;
    EXPECT_EQ(clock.at(ticked + 250 * millisecond).timeText(), "00:00:01.250");
    EXPECT_EQ(clock.at(ticked - 300 * millisecond).timeText(), "00:00:00.700");
    EXPECT_EQ(clock.timeText(), "00:00:01.000");

    counter.advanceMilliseconds(500);
    clock.stop(ticked - 100 * millisecond);
    EXPECT_FALSE(clock.Running);
    EXPECT_EQ(clock.timeText(), "00:00:00.900");
    EXPECT_EQ(clock.at(counter.now).timeText(), "00:00:00.900");
    clock.start(counter.now);
    tickAfter(12);
    EXPECT_EQ(clock.timeText(), "00:00:00.912");
}

TEST_F(ClockTest, WithoutAFrequencyTheClockStandsStill) {
    clock.Frequency = 0;
    tickAfter(500);
    EXPECT_EQ(clock.timeText(), "00:00:00.000");
}

}  // namespace
