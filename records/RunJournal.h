#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "JournalEntry.h"
#include "JournalRecovery.h"
#include "platform/system/FileError.h"
#include "platform/system/RecordFileLocation.h"
#include "stopwatch/LapTable.h"
#include "stopwatch/StopwatchListener.h"

class AppendFileSystem;
class AppendWitness;
class JournalFile;
class LocalClock;

// The journal of this run: every command that changes the laps or their saving goes into
// it as it happens, and every append to a record file is noted in it before a byte is
// written, so that a crash, a kill or a power cut loses no lap and writes none twice. An
// entry is handed to the journal file's own thread, which writes it at once and puts it
// on the disk soon after: the window never waits for the disk. Once every block asked for
// is written and the journal has grown past twice its last snapshot, it starts afresh as
// a new generation from a snapshot of the run, so that it stays as small as the run's laps.
class RunJournal : public StopwatchListener {
public:
    // The folder in the user's state folder that holds the journals.
    static QString folder();

    // A new generation is never started for less than this: each one writes the run's laps
    // again, which is only worth it once the entries since the last outweigh them.
    static constexpr qint64 MinimumGenerationSize = 64 * 1024;

    // Starts the journal of this run; null, with the reason, when it cannot be written.
    [[nodiscard]] static std::unique_ptr<RunJournal> start(
        AppendFileSystem& files, const QString& folder, const RecordFileLocation& recordFile,
        LocalClock& localClock, QString& reason,
        qint64 minimumGenerationSize = MinimumGenerationSize);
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
    // Notes an append of the block that the save queued; from the writer's thread, one
    // append at a time.
    [[nodiscard]] std::unique_ptr<AppendWitness> witnessFor(int save);
    // Waits until every entry handed over is on the disk.
    [[nodiscard]] FileError flushNow();
    // The run ends. A journal whose records are safe, or that the user chose to drop,
    // goes; otherwise it stays, on the disk, for the next start to recover.
    void end(bool recordsSafe);

private:
    RunJournal(std::unique_ptr<JournalFile> file, LocalClock& localClock,
               qint64 minimumGenerationSize);
    void write(const JournalEntry& entry);
    void startNextGenerationIfDue();

    std::unique_ptr<JournalFile> m_file;
    LocalClock& m_localClock;
    std::atomic<int> m_saves = 0;
    int m_lapsRecorded = 0;  // the window's thread's

    // The run as the entries handed to the file tell it, in their order.
    std::mutex m_mutex;
    JournalRecovery m_state;
    qint64 m_generationSize = 0;
    qint64 m_snapshotSize = 0;
    const qint64 m_minimumGenerationSize;

    // The writer's thread's.
    int m_intents = 0;
    QHash<int, int> m_lastIntentOf;  // by the save that queued the block
};
