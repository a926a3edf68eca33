#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/stopwatch/LapHistory.h"
#include "app/stopwatch/LapSheet.h"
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
                                                {1, 3, 500, -500, Fastest}}}),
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

// The sheet's forms keep each lap one row whatever its note holds.
TEST(LapSheetTest, TabTextAndCsvKeepEachLapOneRow) {
    LapHistory history = play({1000, 2500});
    history.setNote(0, QStringLiteral("张三\t8号\n接力"));
    history.setNote(1, QStringLiteral("李四, \"快\""));
    EXPECT_EQ(LapSheet::tabText(history, {0, 1}),
              "组\t计次\t累计时间\t单圈\t差值\t标记\t备注\n"
              "1\t1\t00:00:01.000\t00:00:01.000\t\t最快\t张三 8号 接力\n"
              "1\t2\t00:00:02.500\t00:00:01.500\t+00:00:00.500\t最慢\t李四, \"快\"\n");
    EXPECT_EQ(LapSheet::tabText(history, {1}).count(QLatin1Char('\n')), 2);

    const QByteArray csv = LapSheet::csv(history);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);  // the header, two laps and what follows the last line end
    EXPECT_EQ(lines[0], "组,计次,累计时间,单圈,差值,标记,备注,日期时间");
    EXPECT_EQ(lines[2], "1,2,00:00:02.500,00:00:01.500,+00:00:00.500,最慢,\"李四, \"\"快\"\"\",");
    EXPECT_EQ(lines[3], "");
}

TEST(LapSheetTest, TheTenSlotsCopyWithTheirNumbers) {
    LapTable table;
    table.RecordLap(QStringLiteral("00:00:01.234"));
    const QStringList lines = LapSheet::slotsTabText(table.slotTexts()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "计次\t时间");
    EXPECT_EQ(lines[1], "1\t00:00:01.234");
    EXPECT_EQ(lines[10], "10\t无记录");
}

}  // namespace
