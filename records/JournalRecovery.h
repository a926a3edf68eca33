#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

#include "JournalEntry.h"
#include "platform/system/RecordFileLocation.h"
#include "stopwatch/LapHistory.h"
#include "stopwatch/LapTable.h"

// The state of a run as its journal tells it, entry by entry: the record file, the blocks
// not known to be in it, the append that may have reached it, and the run's laps with
// their notes. The running copy keeps one to start a new generation of its journal from;
// a later start replays an ended run's journal into one to recover it.
class JournalRecovery {
public:
    struct Block {
        int save = 0;  // the save that queued it; 0 for the table as it last stood
        LapTable::Slots texts;
        QStringList lines;
    };

    JournalRecovery() = default;
    explicit JournalRecovery(const QList<JournalEntry>& entries);
    void apply(const JournalEntry& entry);

    const RecordFileLocation& recordFile() const { return m_recordFile; }
    // Blocks not known to be in the record file: first those of the saves asked for, in
    // the order the record file queues them, then the table as it last stood, dated by
    // the last entry, unless it was saved or is already the last block.
    QList<Block> unsaved() const;
    // The last append that was begun and neither noted done nor taken back: its bytes
    // may be in its file, whole or torn, or not at all.
    const std::optional<JournalEntry>& openIntent() const { return m_openIntent; }
    // The highest intent number seen, so that a recovery numbers its own after them.
    int lastIntent() const { return m_lastIntent; }
    // The open intent's bytes are in its file: its blocks, and those before them, are.
    void intentFound();

    // Journals of earlier versions hold no intents. How many bytes at the record file's
    // end tell which of their blocks it holds, and the unsaved blocks missing from a
    // file ending with these bytes: the file holds a block noted for saving when it ends
    // with it, and then every block noted before it too.
    qsizetype tailSize() const;
    QList<Block> missingFrom(const QByteArray& tail) const;
    // The laps in these blocks.
    static int lapsIn(const QList<Block>& blocks);

    // Whether no block waits and no append is under way: a new generation of the journal
    // may start from a snapshot.
    bool settled() const { return m_queued.isEmpty() && !m_openIntent; }
    // The entries a new generation starts with, which replay to this state: tens of bytes
    // per lap.
    QList<JournalEntry> snapshot() const;

    // Every lap of the run as its laps window listed it, with the notes typed. Empty once
    // a later start has recovered the run.
    const LapHistory& laps() const { return m_laps; }
    // Whether any lap has a note. The record file has no place for notes.
    bool hasNotes() const;
    // When the run began.
    const QDateTime& runStart() const { return m_runStart; }

private:
    // The local moment of a date and time, its offset from UTC worked out once an hour:
    // working it out for each of many laps would cost more than all else in a recovery.
    QDateTime localMoment(QDate date, QTime time);
    void record(const JournalEntry& entry);
    void queue(const JournalEntry& save);
    // The blocks up to the given save are in the record file.
    void written(int save);

    RecordFileLocation m_recordFile;
    QDateTime m_runStart;
    LapTable::Slots m_table = JournalEntry::noLaps();
    // The table that the last save queued, or that a recovery wrote.
    std::optional<LapTable::Slots> m_lastQueued;
    QList<Block> m_queued;
    std::optional<JournalEntry> m_openIntent;
    int m_lastIntent = 0;
    QDate m_date;
    QTime m_time;
    LapHistory m_laps;
    // Where each lap, by its number in the run, stands among the laps kept: a lap whose
    // entry was lost moves the later ones up, and their notes follow them.
    QHash<int, std::size_t> m_lapIndex;
    qint64 m_offsetHour = -1;  // the hour, counted from the Julian day, whose offset is known
    int m_offset = 0;
};
