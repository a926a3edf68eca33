#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>

#include "LapTable.h"

class LineAppender;
class LocalClock;

// The record file: every save appends the lap table as one dated 13-line block to
// "保存的记录.txt" in the program's directory. The file is never read or rewritten.
class RecordFile {
public:
    static const QString FileName;
    static const QString SavedNotice;
    static const QString NothingToSaveNotice;

    enum class SaveStatus { NothingToSave, Saved, Failed };
    struct SaveOutcome {
        SaveStatus status = SaveStatus::Failed;
        QString reason;  // why a failed save failed
    };

    RecordFile(LineAppender& appender, LocalClock& localClock, const QString& programDirectory);

    // Appends the table, unless its first slot holds no record.
    SaveOutcome SaveRecords(const LapTable::Slots& texts);
    const QString& path() const { return m_path; }

private:
    LineAppender& m_appender;
    LocalClock& m_localClock;
    QString m_path;
};

// The 13 lines of one block: date, time of day, the ten texts and an empty line.
QStringList recordBlock(QDate date, QTime time, const LapTable::Slots& texts);
