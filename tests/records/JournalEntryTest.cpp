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
        {.kind = JournalEntry::Kind::Intent,
         .save = JournalEntry::RecoveryBlocks,
         .recordPath = QStringLiteral("/家/记录.txt"),
         .intent = 3,
         .replaces = 2,
         .device = 0xFFFF'FFFF'FFFF'FFFFULL,
         .file = 42,
         .offset = qint64{1} << 40,
         .bytes = QByteArray("\r\n\0\t%\xb8\xb4", 7)},
        {.kind = JournalEntry::Kind::Done, .intent = 3},
        {.kind = JournalEntry::Kind::Kept,
         .date = date,
         .time = QTime(14, 5, 11),
         .lap = 1,
         .elapsed = 1234,
         .text = QStringLiteral("00:00:01.234"),
         .group = 2,
         .note = QStringLiteral("张三\t%")},
    };
}

// A line around a payload, as the journal writes it.
QByteArray lineOf(const QByteArray& payload) {
    return QByteArray::number(crc32(payload), 16).rightJustified(8, '0') + ' ' +
           QByteArray::number(payload.size()) + ' ' + payload + '\n';
}

TEST(JournalEntryTest, EveryEntryReadsBackAsItWasWritten) {
    QByteArray bytes;
    for (const JournalEntry& entry : aRun()) bytes += encodeJournalEntry(entry);
    const JournalReading reading = readJournal(bytes);
    EXPECT_EQ(reading.entries, aRun());
    EXPECT_EQ(reading.flaws, JournalFlaws{});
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
        EXPECT_EQ(reading.flaws.torn, !ends.contains(cut) && cut != 0) << "cut at " << cut;
        EXPECT_EQ(reading.flaws.damaged, 0) << "cut at " << cut;
    }
}

// A damaged byte costs its own entry and no other, wherever it is: in the checksum, the
// length, the payload or the line feed that ends the entry.
TEST(JournalEntryTest, ADamagedByteCostsOnlyItsOwnEntry) {
    QByteArray bytes;
    QList<qsizetype> ends;
    for (const JournalEntry& entry : aRun()) {
        bytes += encodeJournalEntry(entry);
        ends << bytes.size();
    }
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        const auto hit = std::upper_bound(ends.begin(), ends.end(), at) - ends.begin();
        QList<JournalEntry> expected = aRun();
        expected.removeAt(hit);
        const JournalReading reading = readJournal(damaged);
        EXPECT_EQ(reading.entries, expected) << "byte " << at;
        // The journal's last line feed gone leaves a torn last line.
        const bool last = at == bytes.size() - 1;
        EXPECT_EQ(reading.flaws.damaged, last ? 0 : 1) << "byte " << at;
        EXPECT_EQ(reading.flaws.torn, last) << "byte " << at;
    }
}

// A write that the disk filled tore in the middle of the journal, and the entries written
// once space came back follow it: they are read.
TEST(JournalEntryTest, EntriesAfterATornOneAreRead) {
    const QByteArray third = encodeJournalEntry(aRun()[2]);
    QByteArray bytes = encodeJournalEntry(aRun()[0]) + encodeJournalEntry(aRun()[1]) +
                       third.left(third.size() / 2);
    for (const JournalEntry& entry : aRun().mid(2)) bytes += encodeJournalEntry(entry);
    QList<JournalEntry> expected = aRun();
    const JournalReading reading = readJournal(bytes);
    EXPECT_EQ(reading.entries, expected);
    EXPECT_EQ(reading.flaws.damaged, 1);
    EXPECT_FALSE(reading.flaws.torn);
}

// A line that checks but has a field more is a later version's: it is told, not taken
// for damage, and not read as something it is not.
TEST(JournalEntryTest, ALaterVersionsLineIsOfAnUnknownForm) {
    const QByteArray line = encodeJournalEntry(aRun()[2]);
    const QByteArray payload = line.mid(line.indexOf(' ', 9) + 1).chopped(1) + "\tmore";
    const JournalReading reading = readJournal(encodeJournalEntry(aRun()[0]) + lineOf(payload));
    EXPECT_EQ(reading.entries, aRun().mid(0, 1));
    EXPECT_TRUE(reading.flaws.unknownForm);
    EXPECT_EQ(reading.flaws.damaged, 0);
}

// Pieces of any size read as the whole does.
TEST(JournalEntryTest, PiecesReadAsTheWhole) {
    QByteArray bytes;
    for (const JournalEntry& entry : aRun()) bytes += encodeJournalEntry(entry);
    for (const qsizetype size : {1, 7, 64, 4096}) {
        QList<JournalEntry> entries;
        JournalReader reader([&entries](const JournalEntry& entry) { entries << entry; });
        for (qsizetype at = 0; at < bytes.size(); at += size) reader.read(bytes.mid(at, size));
        EXPECT_EQ(reader.finish(), JournalFlaws{}) << size;
        EXPECT_EQ(entries, aRun()) << size;
    }
}

// Journals that earlier versions left behind still recover: one without the laps'
// details, and one without the appends' fields.
TEST(JournalEntryTest, EarlierVersionsLinesReadWithTheirMissingFieldsEmpty) {
    const QByteArray line = encodeJournalEntry(aRun()[2]);
    const QList<QByteArray> fields = line.mid(line.indexOf(' ', 9) + 1).chopped(1).split('\t');
    EXPECT_EQ(readJournal(lineOf(fields.mid(0, 19).join('\t'))).entries,
              QList<JournalEntry>{aRun()[2]});
    JournalEntry earliest = aRun()[2];
    earliest.elapsed = 0;
    earliest.text.clear();
    EXPECT_EQ(readJournal(lineOf(fields.mid(0, 16).join('\t'))).entries,
              QList<JournalEntry>{earliest});
}

}  // namespace
