#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "platform/system/JournalFile.h"
#include "records/JournalEntry.h"
#include "records/RecordWriter.h"
#include "records/RunJournal.h"
#include "stopwatch/LapTable.h"
#include "tests/support/FakeServices.h"

namespace {

// The window's thread notes laps while the writer's thread notes the saves it writes. Every
// entry of both must reach the file whole: this is the test that the thread sanitizer runs
// over the journal, the journal file's flush thread and the writer together.
TEST(RunJournalTest, LapsAndSavesFromTwoThreadsAllReachTheFileWhole) {
    static int argc = 1;
    static char name[] = "RunJournalTest";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    FakeLocalClock localClock;
    FakeAppender appender;
    const RecordFileLocation recordFile{state.filePath(QStringLiteral("保存的记录.txt")), {}};
    QString reason;
    std::unique_ptr<RunJournal> journal = RunJournal::start(
        state.filePath(QStringLiteral("journals")), recordFile, localClock, reason);
    ASSERT_TRUE(journal) << reason.toStdString();
    RecordWriter writer(appender, localClock, recordFile);
    writer.setJournal(journal.get());

    constexpr int Laps = 200;
    LapTable table;
    int saves = 0;
    for (int lap = 1; lap <= Laps; ++lap) {
        const QString text = QStringLiteral("00:00:%1.000").arg(lap % 60, 2, 10, QLatin1Char('0'));
        table.RecordLap(text);
        journal->lapRecorded(table.slotTexts(), text, lap * 1000);
        if (lap % 10 == 0) {
            writer.save(table.slotTexts(), {});
            ++saves;
        }
    }
    writer.finish();
    writer.setJournal(nullptr);
    journal->end(false);
    // The run's end gives up the journal's lock, which Windows holds against readers too.
    journal.reset();

    const QList<JournalFile::Found> journals = JournalFile::journalsIn(
        *systemAppendFileSystem(), state.filePath(QStringLiteral("journals")));
    ASSERT_EQ(journals.size(), 1);
    QFile file(journals.first().path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const JournalReading reading = readJournal(file.readAll());
    EXPECT_FALSE(reading.torn);
    int laps = 0;
    int asked = 0;
    int saved = 0;
    for (const JournalEntry& entry : reading.entries) {
        laps += entry.kind == JournalEntry::Kind::Lap;
        asked += entry.kind == JournalEntry::Kind::Save;
        saved += entry.kind == JournalEntry::Kind::Saved;
    }
    EXPECT_EQ(laps, Laps);
    EXPECT_EQ(asked, saves);
    EXPECT_EQ(saved, saves);
    EXPECT_EQ(appender.appends.size(), static_cast<std::size_t>(saves));
}

}  // namespace
