#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/system/GbkLineAppender.h"
#include "records/RecordFile.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Files.h"

namespace {

// The worked example: three laps saved on 7 March 2024 at 14:05:09, in code page 936
// with CR LF line ends.
const QByteArray WorkedExample = QByteArray::fromHex(
    "c8d5c6daa3ba32303234c4ea3033d4c23037c8d50d0a"
    "cab1bce4a3ba31343a30353a30390d0a"
    "31a3ba30303a30303a30312e3233340d0a"
    "32a3ba30303a30303a30322e3436380d0a"
    "33a3ba30303a30303a30352e3030370d0a"
    "34a3bacedebcc7c2bc0d0a"
    "35a3bacedebcc7c2bc0d0a"
    "36a3bacedebcc7c2bc0d0a"
    "37a3bacedebcc7c2bc0d0a"
    "38a3bacedebcc7c2bc0d0a"
    "39a3bacedebcc7c2bc0d0a"
    "3130a3bacedebcc7c2bc0d0a"
    "0d0a");

LapTable::Slots threeLaps() {
    LapTable table;
    table.RecordLap(QStringLiteral("00:00:01.234"));
    table.RecordLap(QStringLiteral("00:00:02.468"));
    table.RecordLap(QStringLiteral("00:00:05.007"));
    return table.slotTexts();
}

class RecordFileOnDisk : public ::testing::Test {
protected:
    QTemporaryDir directory;
    GbkLineAppender appender;
    FakeLocalClock localClock;
    RecordFile recordFile{appender, localClock, {directory.filePath(RecordFileName), {}}};
};

TEST_F(RecordFileOnDisk, ASaveCreatesTheFileWithExactlyTheWorkedExample) {
    EXPECT_EQ(recordFile.path(), directory.filePath("保存的记录.txt"));
    EXPECT_EQ(recordFile.SaveRecords(threeLaps()).status, RecordFile::SaveStatus::Saved);
    EXPECT_EQ(fileContents(recordFile.path()).toHex(), WorkedExample.toHex());
}

TEST_F(RecordFileOnDisk, EverySaveAppendsAnotherBlockWithItsOwnDateAndTime) {
    recordFile.SaveRecords(threeLaps());
    localClock.time = QTime(14, 5, 10);
    EXPECT_EQ(recordFile.SaveRecords(threeLaps()).status, RecordFile::SaveStatus::Saved);

    QByteArray second = WorkedExample;
    second.replace("14:05:09", "14:05:10");
    EXPECT_EQ(fileContents(recordFile.path()).toHex(), (WorkedExample + second).toHex());
}

TEST_F(RecordFileOnDisk, AnEmptyFirstSlotLeavesTheFileAbsent) {
    EXPECT_EQ(recordFile.SaveRecords(LapTable().slotTexts()).status,
              RecordFile::SaveStatus::NothingToSave);
    EXPECT_FALSE(QFile::exists(recordFile.path()));
}

TEST(RecordFileTest, AFailedAppendIsReportedWithItsReason) {
    FakeAppender appender;
    appender.failure = {FileErrorReason::DiskFull};
    FakeLocalClock localClock;
    RecordFile recordFile(appender, localClock, {QStringLiteral("/somewhere/x.txt"), {}});
    const RecordFile::SaveOutcome outcome = recordFile.SaveRecords(threeLaps());
    EXPECT_EQ(outcome.status, RecordFile::SaveStatus::Failed);
    EXPECT_EQ(outcome.reason, "磁盘空间不足");
    EXPECT_EQ(outcome.path, "/somewhere/x.txt");
    EXPECT_EQ(outcome.block, recordBlock(localClock.date, localClock.time, threeLaps()));
}

// A block that cannot be written waits, and the next save writes it first: two failed
// saves of two tables and then a save of an empty table leave both blocks, in order. A
// table whose block waits already is not queued again.
TEST(RecordFileTest, BlocksThatCouldNotBeWrittenWaitForTheNextSaveInOrder) {
    FakeAppender appender;
    appender.failure = {FileErrorReason::DiskFull};
    FakeLocalClock localClock;
    RecordFile recordFile(appender, localClock, {QStringLiteral("/somewhere/x.txt"), {}});
    const QStringList first = recordBlock(localClock.date, localClock.time, threeLaps());
    recordFile.SaveRecords(threeLaps());
    localClock.time = QTime(14, 5, 10);
    EXPECT_EQ(recordFile.SaveRecords(threeLaps()).block, first);
    EXPECT_EQ(recordFile.waitingCount(), 1);
    LapTable::Slots fourLaps = threeLaps();
    fourLaps[3] = QStringLiteral("00:00:06.000");
    recordFile.SaveRecords(fourLaps);
    EXPECT_EQ(recordFile.waitingCount(), 2);

    appender.failure = {};
    EXPECT_EQ(recordFile.SaveRecords(LapTable().slotTexts()).status, RecordFile::SaveStatus::Saved);
    ASSERT_EQ(appender.appends.size(), 2u);
    EXPECT_EQ(appender.appends[0].second, first);
    EXPECT_EQ(appender.appends[1].second[1], "时间：14:05:10");
    EXPECT_EQ(recordFile.waitingCount(), 0);
    EXPECT_EQ(recordFile.SaveRecords(LapTable().slotTexts()).status,
              RecordFile::SaveStatus::NothingToSave);
}

// An installed program keeps its records in a folder of its own, made by the first save
// that has something to write.
TEST_F(RecordFileOnDisk, TheRecordFolderIsMadeByTheFirstSaveWithRecords) {
    const QString folder = directory.filePath("Documents/Torvane专业计时器秒表");
    RecordFile inDocuments(appender, localClock, {folder + "/保存的记录.txt", folder});
    inDocuments.SaveRecords(LapTable().slotTexts());
    EXPECT_FALSE(QFileInfo::exists(folder));

    EXPECT_EQ(inDocuments.SaveRecords(threeLaps()).status, RecordFile::SaveStatus::Saved);
    EXPECT_EQ(inDocuments.SaveRecords(threeLaps()).status, RecordFile::SaveStatus::Saved);
    EXPECT_EQ(fileContents(inDocuments.path()), WorkedExample + WorkedExample);
}

TEST_F(RecordFileOnDisk, AFolderThatCannotBeMadeFailsTheSave) {
    QFile blocker(directory.filePath("Documents"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const QString folder = directory.filePath("Documents/Torvane专业计时器秒表");
    RecordFile inDocuments(appender, localClock, {folder + "/保存的记录.txt", folder});
    const RecordFile::SaveOutcome outcome = inDocuments.SaveRecords(threeLaps());
    EXPECT_EQ(outcome.status, RecordFile::SaveStatus::Failed);
    EXPECT_TRUE(outcome.reason.contains(folder));
}

TEST(RecordFileTest, DateAndTimeArePaddedToTwoDigits) {
    const QStringList lines =
        recordBlock(QDate(2025, 1, 1), QTime(9, 5, 3), LapTable().slotTexts());
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "日期：2025年01月01日");
    EXPECT_EQ(lines[1], "时间：09:05:03");
    EXPECT_EQ(lines[11], "10：无记录");
    EXPECT_EQ(lines[12], "");
}

}  // namespace
