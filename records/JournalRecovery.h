#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include "JournalEntry.h"
#include "platform/system/RecordFileLocation.h"
#include "stopwatch/LapHistory.h"
#include "stopwatch/LapTable.h"

// What the journal of a run that ended without saving says is not in its record file,
// and which of it the record file's end shows written after all; and the laps of the run
// with their notes. Saves append oldest
// first, so a block noted for saving that the file ends with was written, and so was
// every block noted before it.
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
    // The blocks that no save told written: those whose saves were asked for, as the
    // record file keeps them waiting, then the table as it stood, dated by the last entry,
    // unless it is the last of those or was saved.
    const QList<Block>& unsaved() const { return m_unsaved; }
    // How many of the record file's last bytes tell which blocks were written.
    qsizetype tailSize() const;
    // The unsaved blocks that a record file ending with these bytes lacks.
    QList<QStringList> missingFrom(const QByteArray& tail) const;

    // The laps in these blocks.
    static int lapsIn(const QList<QStringList>& blocks);

    // Every lap of the run, as its laps window listed them, with the notes typed; none once
    // a later start has written them.
    const LapHistory& laps() const { return m_laps; }
    // Whether a lap has a note, which the record file has no place for.
    bool hasNotes() const;
    // When the run began.
    const QDateTime& runStart() const { return m_runStart; }

private:
    RecordFileLocation m_recordFile;
    QList<Block> m_unsaved;
    LapHistory m_laps;
    QDateTime m_runStart;
};
