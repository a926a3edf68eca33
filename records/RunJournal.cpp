#include "RunJournal.h"

#include <QDir>
#include <chrono>
#include <utility>

#include "platform/system/FileErrorText.h"
#include "platform/system/Folders.h"
#include "platform/system/JournalFile.h"
#include "platform/system/LocalClock.h"

namespace {

const QString FolderName = QStringLiteral("TorvaneStopwatch");

// How long the run's first entry may take to reach the disk before the run goes on without
// a journal.
constexpr std::chrono::milliseconds OpenedWait{3000};

// The system's files, which hold no state of their own, for as long as the run's journal
// lives.
AppendFileSystem& systemFiles() {
    static const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    return *files;
}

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

}  // namespace

QString RunJournal::folder() { return stateDirectory() + QLatin1Char('/') + FolderName; }

std::unique_ptr<RunJournal> RunJournal::start(const QString& folder,
                                              const RecordFileLocation& recordFile,
                                              LocalClock& localClock, QString& reason) {
    std::unique_ptr<JournalFile> file;
    if (const FileError error = JournalFile::create(systemFiles(), folder, file)) {
        reason = creationFailureText(error, folder);
        return nullptr;
    }
    JournalEntry opened{.kind = JournalEntry::Kind::Opened,
                        .date = localClock.currentDate(),
                        .time = localClock.currentTime(),
                        .recordPath = recordFile.path,
                        .folderToCreate = recordFile.folderToCreate};
    if (const FileError error = file->writeDurably(encodeJournalEntry(opened), OpenedWait)) {
        reason = QStringLiteral("无法写入文件");
        static_cast<void>(file->remove());
        return nullptr;
    }
    return std::unique_ptr<RunJournal>(new RunJournal(std::move(file), localClock));
}

RunJournal::RunJournal(std::unique_ptr<JournalFile> file, LocalClock& localClock)
    : m_file(std::move(file)), m_localClock(localClock) {}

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

void RunJournal::end(bool recordsSafe) {
    if (recordsSafe) {
        static_cast<void>(m_file->remove());
    } else {
        static_cast<void>(m_file->flushNow());
    }
}

// A journal that cannot be written any more protects less, and the run goes on as it would
// without one: nothing here may stop the stopwatch.
void RunJournal::write(const JournalEntry& entry) { m_file->write(encodeJournalEntry(entry)); }
