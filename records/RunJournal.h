#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "JournalEntry.h"
#include "platform/system/RecordFileLocation.h"
#include "stopwatch/LapTable.h"
#include "stopwatch/StopwatchListener.h"

class JournalFile;
class LocalClock;

// The journal of this run: every command that changes the laps or their saving goes into
// it as it happens, so that a crash, a kill or a power cut loses no lap that a later start
// cannot recover. An entry reaches the file at once, with a plain write that costs the
// window microseconds, and the disk soon after, on the journal file's own thread.
class RunJournal : public StopwatchListener {
public:
    // The folder in the user's state folder that holds the journals.
    static QString folder();

    // Starts the journal of this run; null, with the reason, when it cannot be written.
    [[nodiscard]] static std::unique_ptr<RunJournal> start(const QString& folder,
                                                           const RecordFileLocation& recordFile,
                                                           LocalClock& localClock, QString& reason);
    ~RunJournal() override;
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    void commandGiven(Command command, const LapTable::Slots& texts) override;
    void lapRecorded(const LapTable::Slots& texts, const QString& timeText,
                     std::int64_t elapsed) override;
    void noteTyped(std::size_t lap, const QString& note) override;
    // A save asked for: the table it saves (no laps when it writes only the blocks that
    // wait) and its block's date; returns the save's number.
    int noteSave(QDate date, QTime time, const LapTable::Slots& texts);
    // That save has written its blocks and every waiting one; from the writer's thread.
    void noteSaved(int save);
    // The run ends. A journal whose records are safe, or that the user chose to drop,
    // goes; otherwise it stays, on the disk, for the next start to recover.
    void end(bool recordsSafe);

private:
    RunJournal(std::unique_ptr<JournalFile> file, LocalClock& localClock);
    void write(const JournalEntry& entry);

    std::unique_ptr<JournalFile> m_file;
    LocalClock& m_localClock;
    std::atomic<int> m_saves = 0;
};
