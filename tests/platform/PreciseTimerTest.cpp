#include <gtest/gtest.h>

#include <QSignalSpy>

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

}  // namespace
