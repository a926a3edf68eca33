#include <gtest/gtest.h>

#include "records/LapSheet.h"
#include "stopwatch/LapHistory.h"
#include "stopwatch/LapTable.h"
#include "tests/support/Printers.h"

namespace {

// The sheet's forms keep each lap one row whatever its note holds.
TEST(LapSheetTest, TabTextAndCsvKeepEachLapOneRow) {
    LapHistory history;
    history.record(durationText(1000), 1000, QDateTime());
    history.record(durationText(2500), 2500, QDateTime());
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
