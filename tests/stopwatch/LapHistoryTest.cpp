#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "stopwatch/LapHistory.h"
#include "tests/support/Printers.h"

namespace {

constexpr std::int64_t Reset = -1;  // in a run of events: the clock was reset

struct Expected {
    int group;
    int number;
    std::int64_t interval;
    std::optional<std::int64_t> difference;
    LapHistory::Mark mark;
};

struct Run {
    const char* name;
    std::vector<std::int64_t> events;  // laps at these cumulative times, and resets
    std::vector<Expected> laps;
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.name; }

LapHistory play(const std::vector<std::int64_t>& events) {
    LapHistory history;
    for (const std::int64_t event : events) {
        if (event == Reset) {
            history.startNewGroup();
        } else {
            history.record(durationText(event), event, QDateTime());
        }
    }
    return history;
}

class LapHistoryRunTest : public ::testing::TestWithParam<Run> {};

TEST_P(LapHistoryRunTest, IntervalsDifferencesAndMarksByGroup) {
    const LapHistory history = play(GetParam().events);
    ASSERT_EQ(history.laps().size(), GetParam().laps.size());
    for (std::size_t index = 0; index < history.laps().size(); ++index) {
        const LapHistory::Lap& lap = history.laps()[index];
        const Expected& expected = GetParam().laps[index];
        EXPECT_EQ(lap.group, expected.group) << "lap " << index;
        EXPECT_EQ(lap.number, expected.number) << "lap " << index;
        EXPECT_EQ(lap.interval, expected.interval) << "lap " << index;
        EXPECT_EQ(lap.difference, expected.difference) << "lap " << index;
        EXPECT_EQ(history.markOf(index), expected.mark) << "lap " << index;
    }
}

constexpr auto None = LapHistory::Mark::None;
constexpr auto Fastest = LapHistory::Mark::Fastest;
constexpr auto Slowest = LapHistory::Mark::Slowest;

INSTANTIATE_TEST_SUITE_P(Runs, LapHistoryRunTest,
                         ::testing::Values(Run{"OneGroup",
                                               {1000, 2500, 3100},
                                               {{1, 1, 1000, std::nullopt, None},
                                                {1, 2, 1500, 500, Slowest},
                                                {1, 3, 600, -900, Fastest}}},
                                           Run{"AResetStartsAGroupWithItsOwnMarks",
                                               {1000, 2000, Reset, 500, 1500},
                                               {{1, 1, 1000, std::nullopt, None},
                                                {1, 2, 1000, 0, None},
                                                {2, 1, 500, std::nullopt, Fastest},
                                                {2, 2, 1000, 500, Slowest}}},
                                           Run{"ResetsWithoutALapBetweenStartOneGroup",
                                               {Reset, 400, Reset, Reset, 300},
                                               {{1, 1, 400, std::nullopt, None},
                                                {2, 1, 300, std::nullopt, None}}},
                                           Run{"EqualIntervalsShareTheirMark",
                                               {1000, 2000, 2500},
                                               {{1, 1, 1000, std::nullopt, Slowest},
                                                {1, 2, 1000, 0, Slowest},
                                                {1, 3, 500, -500, Fastest}}},
                                           Run{"ALapBeyondBothTiesTakesTheMarkFromThem",
                                               {1000, 2000, 2500, 4000},
                                               {{1, 1, 1000, std::nullopt, None},
                                                {1, 2, 1000, 0, None},
                                                {1, 3, 500, -500, Fastest},
                                                {1, 4, 1500, 1000, Slowest}}},
                                           Run{"AMarkMovesToEachNewFastest",
                                               {900, 1700, 2400, 3000},
                                               {{1, 1, 900, std::nullopt, Slowest},
                                                {1, 2, 800, -100, None},
                                                {1, 3, 700, -100, None},
                                                {1, 4, 600, -100, Fastest}}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Each group's fastest and slowest interval, with the span of the laps that have it, as
// (interval, first lap, last lap).
using Bound = std::tuple<std::int64_t, std::size_t, std::size_t>;

struct BoundsRun {
    const char* name;
    std::vector<std::int64_t> events;
    std::vector<std::pair<Bound, Bound>> groups;  // fastest, slowest
};

void PrintTo(const BoundsRun& run, std::ostream* out) { *out << run.name; }

class LapHistoryBoundsTest : public ::testing::TestWithParam<BoundsRun> {};

TEST_P(LapHistoryBoundsTest, FollowTheLapsOfEachGroup) {
    const LapHistory history = play(GetParam().events);
    const auto bound = [](const LapHistory::Extreme& extreme) {
        return Bound{extreme.interval, extreme.first, extreme.last};
    };
    ASSERT_EQ(history.groups().size(), GetParam().groups.size());
    for (std::size_t group = 0; group < history.groups().size(); ++group) {
        EXPECT_EQ(bound(history.groups()[group].fastest), GetParam().groups[group].first)
            << "group " << group + 1;
        EXPECT_EQ(bound(history.groups()[group].slowest), GetParam().groups[group].second)
            << "group " << group + 1;
    }
    for (std::size_t lap = 0; lap < history.laps().size(); ++lap) {
        EXPECT_EQ(&history.groupOf(lap),
                  &history.groups()[static_cast<std::size_t>(history.laps()[lap].group - 1)]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LapHistoryBoundsTest,
    ::testing::Values(BoundsRun{"AGroupsOnlyLapIsBothBounds", {700}, {{{700, 0, 0}, {700, 0, 0}}}},
                      BoundsRun{"EqualIntervalsSpanFromTheFirstToTheLast",
                                {1000, 2000, 2500, 3500},
                                {{{500, 2, 2}, {1000, 0, 3}}}},
                      BoundsRun{"ALapBeyondTheBoundTakesItAlone",
                                {1000, 2000, 4000},
                                {{{1000, 0, 1}, {2000, 2, 2}}}},
                      BoundsRun{"EachGroupHasItsOwn",
                                {1000, 1500, Reset, 300, 900},
                                {{{500, 1, 1}, {1000, 0, 0}}, {{300, 2, 2}, {600, 3, 3}}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LapHistoryTest, TheCurrentLapRunsFromTheLastLapOfItsGroup) {
    LapHistory history = play({1000, 2500});
    EXPECT_EQ(history.currentLap(3000), 500);
    history.startNewGroup();
    EXPECT_EQ(history.currentLap(200), 200);
    EXPECT_EQ(LapHistory().currentLap(700), 700);
}

TEST(LapHistoryTest, TimesReadAsTheClockShowsThem) {
    EXPECT_EQ(durationText(0), "00:00:00.000");
    EXPECT_EQ(durationText(((123 * 60 + 4) * 60 + 5) * 1000 + 6), "123:04:05.006");
    EXPECT_EQ(differenceText(120), "+00:00:00.120");
    EXPECT_EQ(differenceText(-61'000), "−00:01:01.000");
    EXPECT_EQ(differenceText(0), "±00:00:00.000");
}

}  // namespace
