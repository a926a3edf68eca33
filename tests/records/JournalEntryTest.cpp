#include <gtest/gtest.h>

#include <algorithm>

#include "records/Crc32.h"
#include "records/JournalEntry.h"
#include "tests/support/Printers.h"

namespace {

LapTable::Slots laps(std::initializer_list<const char*> times) {
    LapTable table;
    for (const char* time : times) table.RecordLap(QString::fromUtf8(time));
    return table.slotTexts();
}

// A run's entries, with a record path that holds every character the line must escape.
QList<JournalEntry> aRun() {
    const QDate date(2024, 3, 7);
    return {
        {.kind = JournalEntry::Kind::Opened,
         .date = date,
         .time = QTime(14, 5, 9),
         .recordPath = QStringLiteral("/家/记录 %41\t旧\n新\r.txt"),
         .folderToCreate = QStringLiteral("/家")},
        {.kind = JournalEntry::Kind::Start, .date = date, .time = QTime(14, 5, 10)},
        {.kind = JournalEntry::Kind::Lap,
         .date = date,
         .time = QTime(14, 5, 11),
         .texts = laps({"00:00:01.234"}),
         .elapsed = 1234,
         .text = QStringLiteral("00:00:01.234")},
        {.kind = JournalEntry::Kind::Note,
         .date = date,
         .time = QTime(14, 5, 12),
         .lap = 0,
         .text = QStringLiteral("张三 %41\t号\n7")},
        {.kind = JournalEntry::Kind::Save,
         .date = date,
         .time = QTime(14, 5, 12),
         .texts = laps({"00:00:01.234"}),
         .save = 1},
        {.kind = JournalEntry::Kind::Saved, .save = 1},
    };
}

TEST(JournalEntryTest, EveryEntryReadsBackAsItWasWritten) {
    QByteArray bytes;
    for (const JournalEntry& entry : aRun()) bytes += encodeJournalEntry(entry);
    const JournalReading reading = readJournal(bytes);
    EXPECT_EQ(reading.entries, aRun());
    EXPECT_FALSE(reading.torn);
    EXPECT_EQ(bytes.count('\n'), aRun().size());
}

// A power cut may stop the last write at any byte: every whole entry before it is read.
TEST(JournalEntryTest, AJournalCutAtAnyByteGivesEveryWholeEntryBeforeTheCut) {
    QByteArray bytes;
    QList<qsizetype> ends;
    for (const JournalEntry& entry : aRun()) {
        bytes += encodeJournalEntry(entry);
        ends << bytes.size();
    }
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        const JournalReading reading = readJournal(bytes.left(cut));
        const auto whole =
            std::count_if(ends.begin(), ends.end(), [cut](qsizetype end) { return end <= cut; });
        EXPECT_EQ(reading.entries, aRun().mid(0, whole)) << "cut at " << cut;
        EXPECT_EQ(reading.torn, !ends.contains(cut) && cut != 0) << "cut at " << cut;
    }
}

// A damaged byte fails its entry's check: the entries before it are read, none after.
TEST(JournalEntryTest, ADamagedEntryEndsTheReading) {
    QByteArray bytes;
    for (const JournalEntry& entry : aRun()) bytes += encodeJournalEntry(entry);
    const qsizetype third = bytes.indexOf('\n', bytes.indexOf('\n') + 1) + 1;
    QByteArray damaged = bytes;
    damaged[third + 20] = static_cast<char>(damaged[third + 20] ^ 0x01);
    const JournalReading reading = readJournal(damaged);
    EXPECT_EQ(reading.entries, aRun().mid(0, 2));
    EXPECT_TRUE(reading.torn);
}

// A journal that the version before the laps' details left behind still recovers.
TEST(JournalEntryTest, ALineWithoutTheLapsDetailsReadsWithThemEmpty) {
    JournalEntry lap = aRun()[2];
    const QByteArray line = encodeJournalEntry(lap);
    QList<QByteArray> fields = line.mid(line.indexOf(' ', 9) + 1).chopped(1).split('\t');
    fields.resize(fields.size() - 3);
    const QByteArray payload = fields.join('\t');
    const QByteArray earlier = QByteArray::number(crc32(payload), 16).rightJustified(8, '0') + ' ' +
                               QByteArray::number(payload.size()) + ' ' + payload + '\n';
    lap.elapsed = 0;
    lap.text.clear();
    EXPECT_EQ(readJournal(earlier).entries, QList<JournalEntry>{lap});
}

}  // namespace
