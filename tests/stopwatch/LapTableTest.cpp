#include <gtest/gtest.h>

#include "stopwatch/LapTable.h"

namespace {

using Outcome = LapTable::LapOutcome;

QString lapText(int lap) {
    return QStringLiteral("00:00:%1.000").arg(lap, 2, 10, QLatin1Char('0'));
}

TEST(LapTableTest, StartsEmpty) {
    const LapTable table;
    for (const QString& slot : table.slotTexts()) EXPECT_EQ(slot, "无记录");
}

TEST(LapTableTest, TenLapsFillTheSlotsInOrderAndOnlyTheTenthAsksForASave) {
    LapTable table;
    for (int lap = 1; lap <= 10; ++lap) {
        const Outcome outcome = table.RecordLap(lapText(lap));
        const Outcome expected = lap == 1    ? Outcome::IntoFirstSlot
                                 : lap == 10 ? Outcome::FilledTable
                                             : Outcome::IntoLaterSlot;
        EXPECT_EQ(outcome, expected) << "lap " << lap;
        EXPECT_EQ(table.slot(lap), lapText(lap));
        if (lap < 10) {
            EXPECT_EQ(table.slot(lap + 1), LapTable::NoRecord);
        }
    }
}

TEST(LapTableTest, TheLapAfterAFullTableStartsItOverWithoutASave) {
    LapTable table;
    for (int lap = 1; lap <= 10; ++lap) table.RecordLap(lapText(lap));
    EXPECT_EQ(table.RecordLap(lapText(11)), Outcome::IntoFirstSlot);
    EXPECT_EQ(table.slot(1), lapText(11));
    for (int slot = 2; slot <= 10; ++slot) EXPECT_EQ(table.slot(slot), LapTable::NoRecord);
    EXPECT_EQ(table.RecordLap(lapText(12)), Outcome::IntoLaterSlot);
    EXPECT_EQ(table.slot(2), lapText(12));
}

TEST(LapTableTest, ClearingEmptiesTheTableAndTheNextLapGoesIntoSlotOne) {
    LapTable table;
    for (int lap = 1; lap <= 4; ++lap) table.RecordLap(lapText(lap));
    table.ClearRecords();
    for (const QString& slot : table.slotTexts()) EXPECT_EQ(slot, LapTable::NoRecord);
    EXPECT_EQ(table.RecordLap(lapText(5)), Outcome::IntoFirstSlot);
    EXPECT_EQ(table.slot(1), lapText(5));
}

TEST(LapTableTest, EqualTimesAreKeptInSeparateSlots) {
    LapTable table;
    table.RecordLap(QStringLiteral("00:00:00.000"));
    table.RecordLap(QStringLiteral("00:00:00.000"));
    EXPECT_EQ(table.slot(1), "00:00:00.000");
    EXPECT_EQ(table.slot(2), "00:00:00.000");
    EXPECT_EQ(table.slot(3), LapTable::NoRecord);
}

}  // namespace
