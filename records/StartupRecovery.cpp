#include "StartupRecovery.h"

#include <QFileInfo>
#include <QStringList>
#include <memory>

#include "platform/system/AppendFileSystem.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/GbkLineAppender.h"
#include "platform/system/JournalFile.h"
#include "records/JournalRecovery.h"
#include "records/JournalTexts.h"
#include "records/NotesFile.h"

namespace {

struct Recovered {
    FileError error;
    int laps = 0;
};

// The record file's folder, made where the run would have made it on its first save.
bool folderReady(const RecordFileLocation& recordFile, QString& reason) {
    if (recordFile.folderToCreate.isEmpty() || makeFolder(recordFile.folderToCreate)) return true;
    reason = folderNotMadeText(recordFile.folderToCreate);
    return false;
}

// The run's notes go beside its record file, which has no place for them, in the form of
// the laps window's export, named by the run's start.
QString notesPathOf(const JournalRecovery& recovery) {
    return QFileInfo(recovery.recordFile().path).absolutePath() + QLatin1Char('/') +
           NotesFile::fileName(recovery.runStart());
}

// Whole or not at all, and on the disk before the journal that holds the notes goes; in a
// file of their own, never over another run's notes that started in the same second. The
// path becomes the file written.
bool writeNotes(const JournalRecovery& recovery, QString& path, QString& reason) {
    const NotesFile::Outcome written = NotesFile::writeBeside(
        *systemAppendFileSystem(), recovery.recordFile(), recovery.runStart(), recovery.laps());
    path = written.path;
    reason = written.reason;
    return reason.isEmpty();
}

// Appends what the record file lacks, deciding under its lock from how it ends.
Recovered writeMissingBlocks(const JournalRecovery& recovery, GbkLineAppender& appender) {
    const RecordFileLocation& recordFile = recovery.recordFile();
    Recovered recovered;
    recovered.error = appender.appendLinesAfterTail(
        recordFile.path, recovery.tailSize(), [&](const QByteArray& tail) {
            const QList<QStringList> missing = recovery.missingFrom(tail);
            recovered.laps = JournalRecovery::lapsIn(missing);
            QStringList lines;
            for (const QStringList& block : missing) lines << block;
            return lines;
        });
    return recovered;
}

// Notes on the disk that the run is recovered, then removes the journal.
FileError removeRecovered(JournalFile& journal) {
    const QByteArray recovered = encodeJournalEntry({.kind = JournalEntry::Kind::Recovered});
    if (const FileError error = journal.write(recovered)) return error;
    if (const FileError error = journal.flushNow()) return error;
    return journal.remove();
}

// A journal is removed only once its notes and blocks are written; it says so first, so
// that a start that stops before the removal does not write them again. Notes that cannot
// be written keep the whole journal, blocks too, for the next start.
void recoverJournal(JournalFile& journal, GbkLineAppender& appender, RecoveryReport& report) {
    QByteArray bytes;
    if (const FileError error = journal.readAll(bytes)) return;
    const JournalRecovery recovery(readJournal(bytes).entries);
    if (recovery.unsaved().isEmpty() && !recovery.hasNotes()) {
        static_cast<void>(journal.remove());
        return;
    }
    const QString path = recovery.recordFile().path;
    QString reason;
    if (!folderReady(recovery.recordFile(), reason)) {
        report.failed = true;
        report.text +=
            unrecoveredLapsText(JournalRecovery::lapsIn(recovery.missingFrom({})), path, reason) +
            '\n';
        return;
    }
    QString notesPath = recovery.hasNotes() ? notesPathOf(recovery) : QString();
    if (!notesPath.isEmpty() && !writeNotes(recovery, notesPath, reason)) {
        report.failed = true;
        report.text += unrecoveredNotesText(notesPath, reason) + '\n';
        return;
    }
    const Recovered recovered =
        recovery.unsaved().isEmpty() ? Recovered{} : writeMissingBlocks(recovery, appender);
    if (recovered.error) {
        report.failed = true;
        report.text +=
            unrecoveredLapsText(recovered.laps, path, fileErrorText(recovered.error)) + '\n';
        return;
    }
    if (const FileError error = removeRecovered(journal)) return;
    if (recovered.laps > 0) report.text += recoveredLapsText(recovered.laps, path) + '\n';
    if (!notesPath.isEmpty()) report.text += recoveredNotesText(notesPath) + '\n';
}

}  // namespace

RecoveryReport recoverEndedRuns(const QString& folder, GbkLineAppender& appender) {
    RecoveryReport report;
    for (const QString& path : JournalFile::journalsIn(folder)) {
        const std::unique_ptr<JournalFile> journal = JournalFile::takeOver(path);
        if (journal) recoverJournal(*journal, appender, report);
    }
    report.text = report.text.trimmed();
    return report;
}
