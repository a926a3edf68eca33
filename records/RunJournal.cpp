#include "RunJournal.h"

#include <QDir>
#include <algorithm>
#include <utility>

#include "IntentNotes.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/Folders.h"
#include "platform/system/JournalFile.h"
#include "platform/system/LocalClock.h"

namespace {

const QString FolderName = QStringLiteral("TorvaneStopwatch");

JournalEntry::Kind entryKind(StopwatchListener::Command command) {
    switch (command) {
        case StopwatchListener::Command::Start:
            return JournalEntry::Kind::Start;
        case StopwatchListener::Command::Stop:
            return JournalEntry::Kind::Stop;
        case StopwatchListener::Command::Reset:
            return JournalEntry::Kind::Reset;
        case StopwatchListener::Command::Clear:
            return JournalEntry::Kind::Clear;
    }
    Q_UNREACHABLE();
}

// A folder that cannot be made is named, as the record file's is.
QString creationFailureText(const FileError& error, const QString& folder) {
    if (error.reason != FileErrorReason::FolderNotMade) return fileErrorText(error);
    return folderNotMadeText(QDir::toNativeSeparators(folder));
}

QByteArray encoded(const QList<JournalEntry>& entries) {
    QByteArray bytes;
    for (const JournalEntry& entry : entries) bytes += encodeJournalEntry(entry);
    return bytes;
}

}  // namespace

QString RunJournal::folder() { return stateDirectory() + QLatin1Char('/') + FolderName; }

std::unique_ptr<RunJournal> RunJournal::start(AppendFileSystem& files, const QString& folder,
                                              const RecordFileLocation& recordFile,
                                              LocalClock& localClock, QString& reason,
                                              qint64 minimumGenerationSize) {
    std::unique_ptr<JournalFile> file;
    if (const FileError error = JournalFile::create(files, folder, file)) {
        reason = creationFailureText(error, folder);
        return nullptr;
    }
    const JournalEntry opened{.kind = JournalEntry::Kind::Opened,
                              .date = localClock.currentDate(),
                              .time = localClock.currentTime(),
                              .recordPath = recordFile.path,
                              .folderToCreate = recordFile.folderToCreate};
    if (const FileError error = file->writeDurably(encodeJournalEntry(opened), IntentWait)) {
        reason = fileErrorText(error);
        static_cast<void>(file->remove());
        return nullptr;
    }
    auto journal = std::unique_ptr<RunJournal>(
        new RunJournal(std::move(file), localClock, minimumGenerationSize));
    journal->m_state.apply(opened);
    return journal;
}

RunJournal::RunJournal(std::unique_ptr<JournalFile> file, LocalClock& localClock,
                       qint64 minimumGenerationSize)
    : m_file(std::move(file)),
      m_localClock(localClock),
      m_minimumGenerationSize(minimumGenerationSize) {}

RunJournal::~RunJournal() = default;

void RunJournal::commandGiven(Command command, const LapTable::Slots& texts) {
    write({.kind = entryKind(command),
           .date = m_localClock.currentDate(),
           .time = m_localClock.currentTime(),
           .texts = texts});
}

void RunJournal::lapRecorded(const LapTable::Slots& texts, const QString& timeText,
                             std::int64_t elapsed) {
    write({.kind = JournalEntry::Kind::Lap,
           .date = m_localClock.currentDate(),
           .time = m_localClock.currentTime(),
           .texts = texts,
           .lap = ++m_lapsRecorded,
           .elapsed = elapsed,
           .text = timeText});
}

void RunJournal::noteTyped(std::size_t lap, const QString& note) {
    write({.kind = JournalEntry::Kind::Note,
           .date = m_localClock.currentDate(),
           .time = m_localClock.currentTime(),
           .lap = static_cast<int>(lap),
           .text = note});
}

int RunJournal::noteSave(QDate date, QTime time, const LapTable::Slots& texts) {
    const int save = ++m_saves;
    write({.kind = JournalEntry::Kind::Save,
           .date = date,
           .time = time,
           .texts = texts,
           .save = save});
    return save;
}

void RunJournal::noteSaved(int save) { write({.kind = JournalEntry::Kind::Saved, .save = save}); }

// The intent goes to the disk outside the journal's lock, so that the window's entries
// never wait for it. No generation starts meanwhile: only this thread's Done, which
// follows, can settle the run.
std::unique_ptr<AppendWitness> RunJournal::witnessFor(int save) {
    const int intent = ++m_intents;
    const int replaces = m_lastIntentOf.value(save);
    m_lastIntentOf.insert(save, intent);
    IntentNotes::Journal journal{[this](const JournalEntry& entry) { write(entry); },
                                 [this](const JournalEntry& entry) {
                                     const QByteArray bytes = encodeJournalEntry(entry);
                                     {
                                         const std::scoped_lock lock(m_mutex);
                                         m_state.apply(entry);
                                         m_generationSize += bytes.size();
                                     }
                                     return m_file->writeDurably(bytes, IntentWait);
                                 }};
    return std::make_unique<IntentNotes>(std::move(journal), save, intent, replaces);
}

FileError RunJournal::flushNow() { return m_file->flushNow(); }

void RunJournal::end(bool recordsSafe) {
    if (recordsSafe) {
        static_cast<void>(m_file->remove());
    } else {
        static_cast<void>(flushNow());
    }
}

// A journal that cannot be written any more protects less, and the run goes on as it would
// without one: nothing here may stop the stopwatch. The entry is handed to the file in the
// order the state takes it, so that a new generation holds every entry once: in its
// snapshot or after it.
void RunJournal::write(const JournalEntry& entry) {
    const QByteArray bytes = encodeJournalEntry(entry);
    const std::scoped_lock lock(m_mutex);
    m_state.apply(entry);
    m_file->write(bytes);
    m_generationSize += bytes.size();
    if (entry.kind == JournalEntry::Kind::Done) startNextGenerationIfDue();
}

void RunJournal::startNextGenerationIfDue() {
    if (!m_state.settled() ||
        m_generationSize < std::max(m_minimumGenerationSize, 2 * m_snapshotSize)) {
        return;
    }
    const QByteArray snapshot = encoded(m_state.snapshot());
    m_file->startNextGeneration(snapshot);
    m_snapshotSize = snapshot.size();
    m_generationSize = snapshot.size();
}
