#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "RecordFile.h"
#include "platform/system/LocalClock.h"
#include "stopwatch/LapTable.h"

class RunJournal;

// Saves the records on a thread of its own. A save may wait for a lock held by another
// program, or for a slow disk; the window and its clock must not wait with it. There is
// one writer, and saves run in the order they were asked for. Each save's follow-up runs
// afterwards on the thread that asked for the save, in the same order, with its outcome.
class RecordWriter : public QObject {
    Q_OBJECT

public:
    using FollowUp = std::function<void(const RecordFile::SaveOutcome& outcome)>;

    RecordWriter(LineAppender& appender, LocalClock& localClock, RecordFileLocation location);
    // Waits for the saves asked for; their follow-ups no longer run.
    ~RecordWriter() override;

    // Appends the blocks that wait, then the table, dated now, to the record file.
    void save(const LapTable::Slots& texts, FollowUp followUp);
    // Appends the blocks that wait to another file.
    void saveWaitingTo(const QString& path, FollowUp followUp);
    // Appends the blocks that wait, then the table unless it waits already, to another
    // file.
    void saveTo(const QString& path, const LapTable::Slots& texts, FollowUp followUp);
    // For a program about to end: waits for the saves asked for, then saves the table and
    // returns the outcome. The follow-ups that have not run yet never will.
    RecordFile::SaveOutcome saveAndWait(const LapTable::Slots& texts);
    // Waits for the saves asked for, dropping the follow-ups that have not run: nothing is
    // then being written when the program ends.
    void finish();

    // Each save asked for from now on is noted in the journal before it starts, and once
    // it has written its blocks.
    void setJournal(RunJournal* journal);

    // Whether a save asked for has not yet had its follow-up run.
    bool busy() const { return m_unanswered > 0; }
    // How many blocks wait for a save, as the last follow-up found it.
    int waitingBlocks() const { return m_waitingBlocks; }
    const RecordFileLocation& location() const { return m_location; }

private:
    // Dates a block with the moment its save was asked for. The moment the writer gets to
    // it may be later, when a save before it was slow.
    class MomentOfAsking final : public LocalClock {
    public:
        QDate currentDate() override { return date; }
        QTime currentTime() override { return time; }
        QDate date;
        QTime time;
    };
    using Job = std::function<RecordFile::SaveOutcome()>;
    // A save's job, given the save's number in the journal.
    using SaveJob = std::function<RecordFile::SaveOutcome(int save)>;
    struct Asked {
        Job job;
        FollowUp followUp;
    };
    struct Answered {
        RecordFile::SaveOutcome outcome;
        int waitingBlocks = 0;
        FollowUp followUp;
    };

    void ask(Job job, FollowUp followUp);
    Job saveJob(const LapTable::Slots& texts);
    // The job with the moment of asking as the date of the blocks it queues, noted in the
    // journal with the table it saves.
    Job dated(const LapTable::Slots& texts, SaveJob job);
    void write();
    void waitUntilIdle(std::unique_lock<std::mutex>& lock);
    void answer();

    LocalClock& m_localClock;
    RunJournal* m_journal = nullptr;
    const RecordFileLocation m_location;
    // Used by the writer's thread only, except while it is idle and a program ends.
    MomentOfAsking m_moment;
    RecordFile m_recordFile;
    int m_unanswered = 0;
    int m_waitingBlocks = 0;
    // Counts the times that follow-ups not yet run were dropped.
    int m_droppings = 0;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Asked> m_asked;
    std::vector<Answered> m_answered;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;
};
