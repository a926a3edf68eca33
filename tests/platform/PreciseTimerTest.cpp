#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <memory>

#include "platform/PreciseTimer.h"

namespace {

struct Waking {
    bool enabled;
    bool awake;
    bool wakes;
};

void PrintTo(const Waking& row, std::ostream* out) {
    *out << (row.enabled ? "enabled" : "disabled") << (row.awake ? ", awake" : ", asleep");
}

class PreciseTimerWakingTest : public ::testing::TestWithParam<Waking> {};

// A sleeping timer saves wake-ups but keeps the enabled state its owner set.
TEST_P(PreciseTimerWakingTest, WakesOnlyWhenEnabledAndAwake) {
    const Waking row = GetParam();
    PreciseTimer timer;
    timer.setInterval(1);
    timer.setEnabled(row.enabled);
    timer.setAwake(row.awake);
    EXPECT_EQ(timer.isWaking(), row.wakes);
    EXPECT_EQ(timer.isEnabled(), row.enabled);
}

INSTANTIATE_TEST_SUITE_P(States, PreciseTimerWakingTest,
                         ::testing::Values(Waking{true, true, true}, Waking{true, false, false},
                                           Waking{false, true, false},
                                           Waking{false, false, false}));

TEST(PreciseTimerTest, DeliversTicksAtItsCadence) {
    PreciseTimer timer;
    timer.setInterval(1);
    timer.setCadence(5);
    timer.setEnabled(true);
    QSignalSpy ticks(&timer, &PreciseTimer::timeout);
    EXPECT_TRUE(ticks.wait(1000));
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isWaking());
    EXPECT_EQ(timer.interval(), 1);
}

// Two timers of one cadence wake the program once, the older first, whichever started
// first: a window mirroring another's tick sees the tick of the same wake-up.
TEST(PreciseTimerTest, TimersOfOneCadenceAreServedTogetherOldestFirst) {
    PreciseTimer older;
    PreciseTimer newer;
    QStringList served;
    QObject::connect(&older, &PreciseTimer::timeout, [&] { served << QStringLiteral("older"); });
    QObject::connect(&newer, &PreciseTimer::timeout, [&] { served << QStringLiteral("newer"); });
    for (PreciseTimer* each : {&newer, &older}) {
        each->setInterval(1);
        each->setCadence(3);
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
        PreciseTimer older;
        auto newer = std::make_unique<PreciseTimer>();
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
            each->setCadence(2);
            each->setEnabled(true);
        }
        QSignalSpy olderTicks(&older, &PreciseTimer::timeout);
        while (olderTicks.size() < 3) ASSERT_TRUE(olderTicks.wait(1000));
        EXPECT_EQ(newerTicks, 0) << (destroy ? "destroyed" : "stopped");
    }
}

}  // namespace
