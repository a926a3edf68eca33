#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>

#include "LapTable.h"
#include "platform/RecordFileLocation.h"

class LineAppender;
class LocalClock;

// The record file: every save appends the lap table as one dated 13-line block to
// "保存的记录.txt". The file is never read or rewritten.
class RecordFile {
public:
    static const QString SavedNotice;
    static const QString NothingToSaveNotice;

    enum class SaveStatus { NothingToSave, Saved, Failed };
    struct SaveOutcome {
        SaveStatus status = SaveStatus::Failed;
        QString path;       // the file written, or that could not be written
        QString reason;     // why a failed save failed
        QStringList block;  // the lines of the block, kept so that a failed one can go elsewhere
    };

    RecordFile(LineAppender& appender, LocalClock& localClock, RecordFileLocation location);

    // Appends the table, unless its first slot holds no record.
    SaveOutcome SaveRecords(const LapTable::Slots& texts);
    // Appends a block that could not be saved to another file, as it stands.
    SaveOutcome saveBlockTo(const QString& path, const QStringList& block);
    const QString& path() const { return m_location.path; }

private:
    LineAppender& m_appender;
    LocalClock& m_localClock;
    RecordFileLocation m_location;
};

// The 13 lines of one block: date, time of day, the ten texts and an empty line.
QStringList recordBlock(QDate date, QTime time, const LapTable::Slots& texts);
