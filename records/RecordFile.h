#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>
#include <functional>
#include <memory>
#include <utility>

#include "platform/system/RecordFileLocation.h"
#include "stopwatch/LapTable.h"

class AppendWitness;
class LineAppender;
class LocalClock;

// The record file: every save appends the lap table as one dated 13-line block to
// "保存的记录.txt". The file is never read or rewritten. A block that cannot be written
// is kept in order, and the next save writes it before anything else. So a table that
// starts over after a failed save loses no lap. A table whose block already waits is not
// queued again.
class RecordFile {
public:
    static const QString SavedNotice;
    static const QString NothingToSaveNotice;
    // What the notice says while blocks wait for the next save.
    static QString waitingNotice(int blocks);

    enum class SaveStatus { NothingToSave, Saved, Failed };
    struct SaveOutcome {
        SaveStatus status = SaveStatus::Failed;
        QString path;       // the file written, or that could not be written
        QString reason;     // why a failed save failed
        QStringList block;  // the first block that could not be written
    };

    RecordFile(LineAppender& appender, LocalClock& localClock, RecordFileLocation location);

    // Appends the blocks that earlier saves could not write, then the table, unless its
    // first slot holds no record. The block that fails, and every one after it, waits.
    // `save` names the table's block in the journal: the save that queued it.
    SaveOutcome SaveRecords(const LapTable::Slots& texts, int save = 0);
    // Appends the waiting blocks to another file, as they stand and in order.
    SaveOutcome saveWaitingTo(const QString& path);
    // Appends the waiting blocks, then the table unless it waits already or holds no
    // record, to another file.
    SaveOutcome saveRecordsTo(const LapTable::Slots& texts, const QString& path, int save = 0);
    // Who is told of an append of the block that a save queued, given the save's number.
    using WitnessFor = std::function<std::unique_ptr<AppendWitness>(int save)>;
    // Each append from now on is told to its witness, none when empty.
    void setWitnesses(WitnessFor witnessFor) { m_witnessFor = std::move(witnessFor); }
    // How many blocks wait for a save.
    int waitingCount() const { return static_cast<int>(m_waiting.size()); }
    const QString& path() const { return m_location.path; }

private:
    // Queues the table's block, dated now, unless the table waits already or its first
    // slot holds no record.
    void queue(const LapTable::Slots& texts, int save);

    struct Waiting {
        LapTable::Slots texts;
        QStringList block;
        int save = 0;
    };

    LineAppender& m_appender;
    LocalClock& m_localClock;
    RecordFileLocation m_location;
    QList<Waiting> m_waiting;
    WitnessFor m_witnessFor;
};

// The 13 lines of one block: date, time of day, the ten texts and an empty line.
QStringList recordBlock(QDate date, QTime time, const LapTable::Slots& texts);
