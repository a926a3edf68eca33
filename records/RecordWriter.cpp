#include "RecordWriter.h"

#include <utility>

#include "RunJournal.h"
#include "platform/system/AppendWitness.h"

RecordWriter::RecordWriter(LineAppender& appender, LocalClock& localClock,
                           RecordFileLocation location)
    : m_localClock(localClock),
      m_location(location),
      m_recordFile(appender, m_moment, std::move(location)),
      m_thread([this] { write(); }) {}

RecordWriter::~RecordWriter() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void RecordWriter::setJournal(RunJournal* journal) {
    m_journal = journal;
    m_recordFile.setWitnesses(
        journal ? RecordFile::WitnessFor([journal](int save) { return journal->witnessFor(save); })
                : RecordFile::WitnessFor());
}

void RecordWriter::save(const LapTable::Slots& texts, FollowUp followUp) {
    ask(saveJob(texts), std::move(followUp));
}

void RecordWriter::saveWaitingTo(const QString& path, FollowUp followUp) {
    ask(dated(JournalEntry::noLaps(),
              [this, path](int) { return m_recordFile.saveWaitingTo(path); }),
        std::move(followUp));
}

void RecordWriter::saveTo(const QString& path, const LapTable::Slots& texts, FollowUp followUp) {
    ask(dated(texts, [this, texts,
                      path](int save) { return m_recordFile.saveRecordsTo(texts, path, save); }),
        std::move(followUp));
}

RecordFile::SaveOutcome RecordWriter::saveAndWait(const LapTable::Slots& texts) {
    std::unique_lock lock(m_mutex);
    waitUntilIdle(lock);
    // The writer is idle and nothing else asks for a save while the program ends: the
    // table is saved here, after everything asked before it.
    const RecordFile::SaveOutcome outcome = saveJob(texts)();
    m_waitingBlocks = m_recordFile.waitingCount();
    return outcome;
}

void RecordWriter::finish() {
    std::unique_lock lock(m_mutex);
    waitUntilIdle(lock);
}

void RecordWriter::ask(Job job, FollowUp followUp) {
    ++m_unanswered;
    {
        const std::scoped_lock lock(m_mutex);
        m_asked.push_back({std::move(job), std::move(followUp)});
    }
    m_changed.notify_all();
}

RecordWriter::Job RecordWriter::saveJob(const LapTable::Slots& texts) {
    return dated(texts, [this, texts](int save) { return m_recordFile.SaveRecords(texts, save); });
}

// A save that wrote every block it had, or found none to write, leaves nothing waiting.
RecordWriter::Job RecordWriter::dated(const LapTable::Slots& texts, SaveJob job) {
    const QDate date = m_localClock.currentDate();
    const QTime time = m_localClock.currentTime();
    const int save = m_journal ? m_journal->noteSave(date, time, texts) : 0;
    return [this, job = std::move(job), date, time, save] {
        m_moment.date = date;
        m_moment.time = time;
        RecordFile::SaveOutcome outcome = job(save);
        if (m_journal && outcome.status != RecordFile::SaveStatus::Failed) {
            m_journal->noteSaved(save);
        }
        return outcome;
    };
}

// The writer's thread: one save after the other, each outcome handed back to the thread
// that owns this object, where the follow-ups run.
void RecordWriter::write() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_asked.empty(); });
        if (m_asked.empty()) return;
        Asked asked = std::move(m_asked.front());
        m_asked.pop_front();
        m_writing = true;
        lock.unlock();
        RecordFile::SaveOutcome outcome = asked.job();
        const int waiting = m_recordFile.waitingCount();
        lock.lock();
        m_writing = false;
        m_answered.push_back({std::move(outcome), waiting, std::move(asked.followUp)});
        QMetaObject::invokeMethod(this, &RecordWriter::answer, Qt::QueuedConnection);
        m_changed.notify_all();
    }
}

// Waits until every save asked for has been written; their follow-ups are dropped.
void RecordWriter::waitUntilIdle(std::unique_lock<std::mutex>& lock) {
    m_changed.wait(lock, [this] { return m_asked.empty() && !m_writing; });
    if (!m_answered.empty()) m_waitingBlocks = m_answered.back().waitingBlocks;
    m_answered.clear();
    m_unanswered = 0;
    ++m_droppings;
}

void RecordWriter::answer() {
    std::vector<Answered> answered;
    {
        const std::scoped_lock lock(m_mutex);
        answered.swap(m_answered);
    }
    // A follow-up that ends the program drops the follow-ups after it.
    const int droppings = m_droppings;
    for (Answered& each : answered) {
        if (m_droppings != droppings) return;
        --m_unanswered;
        m_waitingBlocks = each.waitingBlocks;
        if (each.followUp) each.followUp(each.outcome);
    }
}
