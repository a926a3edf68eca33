#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stopwatch/Stopwatch.h"
#include "tests/support/FakeServices.h"

namespace {

class StopwatchTest : public ::testing::Test {
protected:
    StopwatchTest() { EXPECT_EQ(stopwatch.load(), Clock::LoadResult::Ready); }

    // The clock's time after the given milliseconds, read as the window reads it: a tick
    // right before.
    QString after(double milliseconds) {
        counter.advanceMilliseconds(milliseconds);
        stopwatch.tick();
        return stopwatch.timeText();
    }

    FakeCounter counter;
    FakeLocalClock localClock;
    Stopwatch stopwatch{counter, localClock};
};

// What the window offers after each way a user can lead the stopwatch there; F6 stops
// and Delete resets whatever the buttons show.
struct OfferAfter {
    const char* after;
    std::function<void(Stopwatch&)> commands;
    Stopwatch::Offer offer;
};

void PrintTo(const OfferAfter& row, std::ostream* out) { *out << row.after; }

class StopwatchOfferTest : public StopwatchTest,
                           public ::testing::WithParamInterface<OfferAfter> {};

TEST_P(StopwatchOfferTest, FollowsTheCommands) {
    GetParam().commands(stopwatch);
    EXPECT_EQ(stopwatch.offer(), GetParam().offer);
}

const Stopwatch::Offer AtRest{true, "开始计时", false, true};
const Stopwatch::Offer Running{false, "开始计时", true, false};
const Stopwatch::Offer Stopped{true, "继续", true, true};
const Stopwatch::Offer Continued{false, "继续", true, false};

INSTANTIATE_TEST_SUITE_P(
    Commands, StopwatchOfferTest,
    ::testing::Values(
        OfferAfter{"load", [](Stopwatch&) {}, AtRest},
        OfferAfter{"start", [](Stopwatch& s) { s.start(); }, Running},
        OfferAfter{"start twice", [](Stopwatch& s) { s.start(), s.start(); }, Running},
        OfferAfter{"stop", [](Stopwatch& s) { s.start(), s.stop(); }, Stopped},
        OfferAfter{"stop at rest", [](Stopwatch& s) { s.stop(); }, Stopped},
        OfferAfter{"continue", [](Stopwatch& s) { s.start(), s.stop(), s.start(); }, Continued},
        OfferAfter{"reset", [](Stopwatch& s) { s.start(), s.stop(), s.reset(); }, AtRest},
        OfferAfter{"reset at rest", [](Stopwatch& s) { s.reset(); }, AtRest},
        OfferAfter{"laps and a clear", [](Stopwatch& s) { s.start(), s.lap(), s.clear(); },
                   Running}));

TEST_F(StopwatchTest, ContinuingLeavesOutTheTimeTheClockStoodStill) {
    stopwatch.start();
    EXPECT_EQ(after(1500), "00:00:01.500");
    stopwatch.stop();
    EXPECT_EQ(after(60'000), "00:00:01.500");
    stopwatch.start();
    EXPECT_EQ(after(250), "00:00:01.750");
}

// A clock that reads zero starts from zero, also after a stop at rest: the time between
// the load and the start is not counted.
TEST_F(StopwatchTest, StartingAtZeroCountsFromTheStart) {
    counter.advanceMilliseconds(5000);
    stopwatch.stop();
    stopwatch.start();
    EXPECT_EQ(after(20), "00:00:00.020");
    stopwatch.reset();
    EXPECT_EQ(stopwatch.timeText(), "00:00:00.000");
    EXPECT_EQ(after(3000), "00:00:00.000");
}

// Each command takes the time of its moment, not that of the last tick nor that of the
// moment it runs. A moment before the previous command's counts as that one's, so that a
// continue never counts time from before the stop.
TEST_F(StopwatchTest, CommandsTakeTheTimeOfTheirMoment) {
    const std::int64_t millisecond = counter.frequency / 1000;
    const std::int64_t pressed = counter.now;
    counter.advanceMilliseconds(30);
    stopwatch.start(pressed);
    EXPECT_EQ(after(1234), "00:00:01.264");
    counter.advanceMilliseconds(100);
    stopwatch.lap(counter.now - 50 * millisecond);
    stopwatch.stop(counter.now - 20 * millisecond);
    EXPECT_EQ(stopwatch.timeText(), "00:00:01.344");
    stopwatch.lap();
    EXPECT_EQ(stopwatch.laps().slot(1), "00:00:01.314");
    EXPECT_EQ(stopwatch.laps().slot(2), "00:00:01.344");
    EXPECT_EQ(stopwatch.history().laps()[0].elapsed, 1314);

    stopwatch.start(pressed);
    EXPECT_EQ(after(10), "00:00:01.354");
}

}  // namespace
