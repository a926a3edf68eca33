#include <gtest/gtest.h>

#include "platform/system/GbkLineAppender.h"
#include "records/JournalRecovery.h"
#include "records/RecordFile.h"
#include "tests/support/Printers.h"

namespace {

using Kind = JournalEntry::Kind;

const QDate Day(2024, 3, 7);

QString lapTime(int lap) {
    return QStringLiteral("00:00:%1.000").arg(lap, 2, 10, QLatin1Char('0'));
}

// The table after laps first to last of a run, which wraps after the tenth as the slots do.
LapTable::Slots table(int first, int last) {
    LapTable laps;
    for (int lap = first; lap <= last; ++lap) laps.RecordLap(lapTime(lap));
    return laps.slotTexts();
}

// Entries of a run written with a second between them, so that each has its own time.
class Run {
public:
    Run() { add({.kind = Kind::Opened, .recordPath = QStringLiteral("/记录.txt")}); }
    Run& laps(int first, int last) {
        for (int lap = first; lap <= last; ++lap) {
            m_table = table(lap > 10 ? 11 : 1, lap);
            add({.kind = Kind::Lap,
                 .texts = m_table,
                 .lap = ++m_laps,
                 .elapsed = lap * 1000,
                 .text = lapTime(lap)});
        }
        return *this;
    }
    Run& reset() { return add({.kind = Kind::Reset, .texts = m_table}); }
    Run& note(int lap, const QString& text) {
        return add({.kind = Kind::Note, .lap = lap, .text = text});
    }
    Run& clear() {
        m_table = JournalEntry::noLaps();
        return add({.kind = Kind::Clear});
    }
    Run& save(int number) { return add({.kind = Kind::Save, .texts = m_table, .save = number}); }
    Run& saved(int number) {
        m_entries << JournalEntry{.kind = Kind::Saved, .save = number};
        return *this;
    }
    Run& intent(int number, int save) {
        m_entries << JournalEntry{.kind = Kind::Intent, .save = save, .intent = number};
        return *this;
    }
    Run& done(int number) {
        m_entries << JournalEntry{.kind = Kind::Done, .intent = number};
        return *this;
    }
    Run& takenBack(int number) {
        m_entries << JournalEntry{.kind = Kind::TakenBack, .intent = number};
        return *this;
    }
    Run& recovered() {
        m_entries << JournalEntry{.kind = Kind::Recovered};
        return *this;
    }
    const QList<JournalEntry>& entries() const { return m_entries; }
    // The block of a table as a save at the given entry dated it.
    QStringList blockAt(qsizetype entry, const LapTable::Slots& texts) const {
        return recordBlock(m_entries[entry].date, m_entries[entry].time, texts);
    }
    qsizetype lastDated() const {
        qsizetype index = m_entries.size() - 1;
        while (!m_entries[index].date.isValid()) --index;
        return index;
    }

private:
    Run& add(JournalEntry entry) {
        entry.date = Day;
        entry.time = QTime(9, 0).addSecs(static_cast<int>(m_entries.size()));
        m_entries << entry;
        return *this;
    }

    QList<JournalEntry> m_entries;
    LapTable::Slots m_table = JournalEntry::noLaps();
    int m_laps = 0;
};

QList<QStringList> linesOf(const QList<JournalRecovery::Block>& blocks) {
    QList<QStringList> lines;
    for (const JournalRecovery::Block& block : blocks) lines << block.lines;
    return lines;
}

QByteArray bytesOf(const QList<QStringList>& blocks) {
    QByteArray bytes = "an earlier block\r\n";
    for (const QStringList& block : blocks) bytes += encodeGbkLines(block);
    return bytes;
}

struct Case {
    const char* name;
    Run run;
    // Which noted blocks the record file ends with, by entry index of their saves.
    QList<QStringList> inFile;
    QList<QStringList> missing;
    int laps;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    {
        Run run;
        run.laps(1, 3);
        all.push_back({"LapsNoSaveWrote", run, {}, {run.blockAt(run.lastDated(), table(1, 3))}, 3});
    }
    {
        Run run;
        run.laps(1, 10).save(1).saved(1);
        all.push_back({"AllSaved", run, {}, {}, 0});
    }
    {
        Run run;
        run.laps(1, 10).save(1).saved(1).laps(11, 12);
        all.push_back({"LapsAfterASavedFullTable",
                       run,
                       {run.blockAt(11, table(1, 10))},
                       {run.blockAt(run.lastDated(), table(11, 12))},
                       2});
    }
    {
        Run run;
        run.laps(1, 10).save(1);
        all.push_back({"SaveNotedButNotInTheFile", run, {}, {run.blockAt(11, table(1, 10))}, 10});
    }
    {
        Run run;
        run.laps(1, 10).save(1);
        all.push_back({"SaveNotedAndInTheFile", run, {run.blockAt(11, table(1, 10))}, {}, 0});
    }
    {
        // The tenth lap's save failed and waits; the eleventh lap started a new table.
        Run run;
        run.laps(1, 10).save(1).laps(11, 11);
        all.push_back({"AWaitingBlockAndTheNewTable",
                       run,
                       {},
                       {run.blockAt(11, table(1, 10)), run.blockAt(12, table(11, 11))},
                       11});
    }
    {
        // Two waiting blocks; the save that wrote the first was not noted.
        Run run;
        run.laps(1, 10).save(1).laps(11, 20).save(2);
        all.push_back({"TheFirstOfTwoWaitingBlocksInTheFile",
                       run,
                       {run.blockAt(11, table(1, 10))},
                       {run.blockAt(22, table(11, 20))},
                       10});
    }
    {
        Run run;
        run.laps(1, 4).clear();
        all.push_back({"AClearedTable", run, {}, {}, 0});
    }
    {
        Run run;
        run.laps(1, 4).recovered();
        all.push_back({"AlreadyRecovered", run, {}, {}, 0});
    }
    {
        // An append noted done wrote its block, whatever the file's end shows.
        Run run;
        run.laps(1, 10).save(1).intent(1, 1).done(1).laps(11, 11);
        all.push_back(
            {"AnAppendNotedDone", run, {}, {run.blockAt(run.lastDated(), table(11, 11))}, 1});
    }
    {
        // Taken back, then written by a retry that names it.
        Run run;
        run.laps(1, 10).save(1).intent(1, 1).takenBack(1);
        all.push_back({"AnAppendTakenBack", run, {}, {run.blockAt(11, table(1, 10))}, 10});
        run.intent(2, 1).done(2);
        all.push_back({"ARetryNotedDone", run, {}, {}, 0});
    }
    {
        // A recovery that appended every block and was ended before it could say so.
        Run run;
        run.laps(1, 10).save(1).laps(11, 12).intent(1, JournalEntry::RecoveryBlocks).done(1);
        all.push_back({"ARecoverysAppendNotedDone", run, {}, {}, 0});
    }
    return all;
}

class JournalRecoveryTest : public ::testing::TestWithParam<Case> {};

TEST_P(JournalRecoveryTest, WritesWhatTheRecordFileLacks) {
    const Case& tested = GetParam();
    const JournalRecovery recovery(tested.run.entries());
    EXPECT_EQ(recovery.recordFile().path, QStringLiteral("/记录.txt"));
    const QByteArray file = bytesOf(tested.inFile);
    const QList<JournalRecovery::Block> missing =
        recovery.missingFrom(file.right(recovery.tailSize()));
    EXPECT_EQ(linesOf(missing), tested.missing);
    EXPECT_EQ(JournalRecovery::lapsIn(missing), tested.laps);
}

INSTANTIATE_TEST_SUITE_P(Runs, JournalRecoveryTest, ::testing::ValuesIn(cases()),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The laps window's list comes back from the journal: every lap, beyond the ten slots and
// across resets, with the last note typed for each.
TEST(JournalRecoveryLapsTest, TheRunsLapsComeBackWithTheirNotes) {
    ::Run run;
    run.laps(1, 11).note(0, QStringLiteral("张")).note(0, QStringLiteral("张三")).reset();
    run.laps(1, 2).note(12, QStringLiteral("7号"));
    const JournalRecovery recovery(run.entries());
    const std::vector<LapHistory::Lap>& laps = recovery.laps().laps();
    ASSERT_EQ(laps.size(), 13U);
    EXPECT_EQ(laps[0].note, QStringLiteral("张三"));
    EXPECT_EQ(laps[10].timeText, lapTime(11));
    EXPECT_EQ(laps[10].interval, 1000);
    EXPECT_EQ(laps[12].group, 2);
    EXPECT_EQ(laps[12].number, 2);
    EXPECT_EQ(laps[12].note, QStringLiteral("7号"));
    EXPECT_EQ(laps[12].at, QDateTime(Day, run.entries()[run.lastDated() - 1].time));
    EXPECT_TRUE(recovery.hasNotes());
    EXPECT_EQ(recovery.runStart(), QDateTime(Day, QTime(9, 0)));
}

// An append that was begun and not closed is looked for in the file; found, it counts as
// written with every block before it.
TEST(JournalRecoveryIntentTest, AnOpenAppendFoundInTheFileLeavesNothingUnsaved) {
    ::Run run;
    run.laps(1, 10).save(1).laps(11, 20).save(2).intent(1, 1).done(1).intent(2, 2);
    JournalRecovery recovery(run.entries());
    ASSERT_TRUE(recovery.openIntent());
    EXPECT_EQ(recovery.openIntent()->intent, 2);
    EXPECT_EQ(recovery.lastIntent(), 2);
    EXPECT_EQ(linesOf(recovery.unsaved()), QList<QStringList>{run.blockAt(22, table(11, 20))});
    recovery.intentFound();
    EXPECT_FALSE(recovery.openIntent());
    EXPECT_TRUE(recovery.unsaved().isEmpty());
    EXPECT_TRUE(recovery.settled());
}

// A lap whose entry was lost costs only itself: the notes of the later laps stay with
// them.
TEST(JournalRecoveryLapsTest, ALostLapEntryKeepsTheLaterNotesOnTheirLaps) {
    ::Run run;
    run.laps(1, 3).note(2, QStringLiteral("第三"));
    QList<JournalEntry> entries = run.entries();
    entries.removeAt(2);  // the second lap
    const JournalRecovery recovery(entries);
    const std::vector<LapHistory::Lap>& laps = recovery.laps().laps();
    ASSERT_EQ(laps.size(), 2U);
    EXPECT_EQ(laps[1].timeText, lapTime(3));
    EXPECT_EQ(laps[1].note, QStringLiteral("第三"));
}

// A new generation of the journal starts from a snapshot that replays to the same run:
// its laps, groups and notes, its table and what waits to be saved.
TEST(JournalRecoverySnapshotTest, ASnapshotReplaysToTheSameRun) {
    ::Run run;
    run.laps(1, 10).save(1).intent(1, 1).done(1).laps(11, 12).note(11, QStringLiteral("王五"));
    run.reset().laps(1, 2).note(0, QStringLiteral("甲")).reset();
    const JournalRecovery original(run.entries());
    ASSERT_TRUE(original.settled());
    JournalRecovery replayed(original.snapshot());
    EXPECT_EQ(replayed.recordFile().path, original.recordFile().path);
    EXPECT_EQ(replayed.runStart(), original.runStart());
    EXPECT_EQ(linesOf(replayed.unsaved()), linesOf(original.unsaved()));
    ASSERT_EQ(replayed.laps().laps().size(), original.laps().laps().size());
    for (std::size_t lap = 0; lap < original.laps().laps().size(); ++lap) {
        const LapHistory::Lap& expected = original.laps().laps()[lap];
        const LapHistory::Lap& got = replayed.laps().laps()[lap];
        EXPECT_EQ(got.timeText, expected.timeText) << lap;
        EXPECT_EQ(got.group, expected.group) << lap;
        EXPECT_EQ(got.number, expected.number) << lap;
        EXPECT_EQ(got.interval, expected.interval) << lap;
        EXPECT_EQ(got.note, expected.note) << lap;
        EXPECT_EQ(got.at, expected.at) << lap;
    }
    // The pending reset carries over: the next lap starts a third group.
    replayed.apply({.kind = Kind::Lap, .texts = table(1, 1), .elapsed = 500});
    EXPECT_EQ(replayed.laps().laps().back().group, 3);
}

TEST(JournalRecoveryLapsTest, NotesWrittenByAnEarlierRecoveryAreNotWrittenAgain) {
    ::Run run;
    run.laps(1, 2).note(1, QStringLiteral("李四")).recovered();
    EXPECT_FALSE(JournalRecovery(run.entries()).hasNotes());
    ::Run unnoted;
    unnoted.laps(1, 2).note(1, QStringLiteral("李四")).note(1, {});
    EXPECT_FALSE(JournalRecovery(unnoted.entries()).hasNotes());
}

}  // namespace
