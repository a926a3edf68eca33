#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include "JournalEntry.h"
#include "platform/system/RecordFileLocation.h"
#include "stopwatch/LapHistory.h"
#include "stopwatch/LapTable.h"

// Reads the journal of a run that ended without saving. It finds the blocks not known to
// be in the run's record file, and the run's laps with their notes. It also checks the
// record file's end for blocks that were written after all. Saves append the oldest block
// first. So when the file ends with a block that was noted for saving, that block was
// written, and so was every block noted before it.
class JournalRecovery {
public:
    struct Block {
        LapTable::Slots texts;
        QStringList lines;
        // Noted for saving, so the save may have written it before the run ended.
        bool maybeWritten = false;
    };

    explicit JournalRecovery(const QList<JournalEntry>& entries);

    const RecordFileLocation& recordFile() const { return m_recordFile; }
    // Blocks not known to be in the record file. First the blocks of saves that were
    // asked for, in the order the record file queues them. Then the table as it last
    // stood, dated by the last entry, unless it was saved or is already the last block.
    const QList<Block>& unsaved() const { return m_unsaved; }
    // How many bytes at the record file's end are needed to tell which blocks it holds.
    qsizetype tailSize() const;
    // The unsaved blocks that are missing from a record file ending with these bytes.
    QList<QStringList> missingFrom(const QByteArray& tail) const;

    // The laps in these blocks.
    static int lapsIn(const QList<QStringList>& blocks);

    // Every lap of the run as its laps window listed it, with the notes typed. Empty once
    // a later start has written them.
    const LapHistory& laps() const { return m_laps; }
    // Whether any lap has a note. The record file has no place for notes.
    bool hasNotes() const;
    // When the run began.
    const QDateTime& runStart() const { return m_runStart; }

private:
    RecordFileLocation m_recordFile;
    QList<Block> m_unsaved;
    LapHistory m_laps;
    QDateTime m_runStart;
};
