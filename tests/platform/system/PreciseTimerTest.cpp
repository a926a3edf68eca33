#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <memory>

#include "platform/system/FrameWakeup.h"
#include "platform/system/PreciseTimer.h"

namespace {

using Wake = PreciseTimer::Wake;

struct Waking {
    bool enabled;
    Wake wake;
    bool wakes;
};

void PrintTo(const Waking& row, std::ostream* out) {
    constexpr const char* Names[] = {"at its interval", "each frame", "never"};
    *out << (row.enabled ? "enabled, " : "disabled, ") << Names[static_cast<int>(row.wake)];
}

class PreciseTimerWakingTest : public ::testing::TestWithParam<Waking> {};

// How a timer wakes saves wake-ups but keeps the interval and the enabled state its owner
// set; the frames wake the program only while a timer wakes with them.
TEST_P(PreciseTimerWakingTest, WakesOnlyWhenEnabledAndAllowedTo) {
    const Waking row = GetParam();
    FrameWakeup frames(16);
    PreciseTimer timer(frames);
    timer.setInterval(1);
    timer.setEnabled(row.enabled);
    timer.setWake(row.wake);
    EXPECT_EQ(timer.isWaking(), row.wakes);
    EXPECT_EQ(timer.isEnabled(), row.enabled);
    EXPECT_EQ(timer.interval(), 1);
    EXPECT_EQ(frames.isActive(), row.wakes && row.wake == Wake::EachFrame);
}

INSTANTIATE_TEST_SUITE_P(
    States, PreciseTimerWakingTest,
    ::testing::Values(Waking{true, Wake::AtInterval, true}, Waking{true, Wake::EachFrame, true},
                      Waking{true, Wake::Never, false}, Waking{false, Wake::AtInterval, false},
                      Waking{false, Wake::EachFrame, false}, Waking{false, Wake::Never, false}));

// A timer on its own, like a control's, and a timer on the frames both deliver ticks,
// and stop when disabled.
TEST(PreciseTimerTest, DeliversTicksOnItsOwnAndWithTheFrames) {
    FrameWakeup frames(5);
    PreciseTimer own;
    PreciseTimer framed(frames);
    framed.setWake(Wake::EachFrame);
    for (PreciseTimer* timer : {&own, &framed}) {
        timer->setInterval(1);
        timer->setEnabled(true);
        QSignalSpy ticks(timer, &PreciseTimer::timeout);
        EXPECT_TRUE(ticks.wait(1000));
        timer->setEnabled(false);
        EXPECT_FALSE(timer->isWaking());
        EXPECT_EQ(timer->interval(), 1);
    }
    EXPECT_FALSE(frames.isActive());
}

// Two timers on the frames wake the program once, the older first, whichever started
// first: a window mirroring another's tick sees the tick of the same wake-up.
TEST(PreciseTimerTest, TimersOnTheFramesAreServedTogetherOldestFirst) {
    FrameWakeup frames(3);
    PreciseTimer older(frames);
    PreciseTimer newer(frames);
    QStringList served;
    QObject::connect(&older, &PreciseTimer::timeout, [&] { served << QStringLiteral("older"); });
    QObject::connect(&newer, &PreciseTimer::timeout, [&] { served << QStringLiteral("newer"); });
    for (PreciseTimer* each : {&newer, &older}) {
        each->setInterval(1);
        each->setWake(Wake::EachFrame);
        each->setEnabled(true);
    }
    QSignalSpy newerTicks(&newer, &PreciseTimer::timeout);
    while (newerTicks.size() < 3) ASSERT_TRUE(newerTicks.wait(1000));
    const QStringList pair = {QStringLiteral("older"), QStringLiteral("newer")};
    EXPECT_EQ(served, pair + pair + pair);
}

// A handler may stop or destroy a timer that the same wake-up has still to serve.
TEST(PreciseTimerTest, ATimerStoppedOrDestroyedByAnEarlierHandlerIsNotServed) {
    for (const bool destroy : {false, true}) {
        FrameWakeup frames(2);
        PreciseTimer older(frames);
        auto newer = std::make_unique<PreciseTimer>(frames);
        int newerTicks = 0;
        QObject::connect(newer.get(), &PreciseTimer::timeout, [&] { ++newerTicks; });
        QObject::connect(&older, &PreciseTimer::timeout, [&] {
            if (destroy)
                newer.reset();
            else if (newer)
                newer->setEnabled(false);
        });
        for (PreciseTimer* each : {&older, newer.get()}) {
            each->setInterval(1);
            each->setWake(Wake::EachFrame);
            each->setEnabled(true);
        }
        QSignalSpy olderTicks(&older, &PreciseTimer::timeout);
        while (olderTicks.size() < 3) ASSERT_TRUE(olderTicks.wait(1000));
        EXPECT_EQ(newerTicks, 0) << (destroy ? "destroyed" : "stopped");
    }
}

}  // namespace
