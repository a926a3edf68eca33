#include "StartupRecovery.h"

#include <QStringList>
#include <memory>

#include "app/JournalTexts.h"
#include "app/stopwatch/JournalRecovery.h"
#include "platform/GbkLineAppender.h"
#include "platform/JournalFile.h"

namespace {

struct Recovered {
    bool ok = true;
    int laps = 0;
    QString reason;
};

// Appends what the record file lacks, deciding under its lock from how it ends.
Recovered writeMissingBlocks(const JournalRecovery& recovery, GbkLineAppender& appender) {
    const RecordFileLocation& recordFile = recovery.recordFile();
    if (!recordFile.folderToCreate.isEmpty() && !makeFolder(recordFile.folderToCreate)) {
        return {false, JournalRecovery::lapsIn(recovery.missingFrom({})),
                QStringLiteral("无法创建文件夹“%1”").arg(recordFile.folderToCreate)};
    }
    Recovered recovered;
    const AppendResult appended = appender.appendLinesAfterTail(
        recordFile.path, recovery.tailSize(), [&](const QByteArray& tail) {
            const QList<QStringList> missing = recovery.missingFrom(tail);
            recovered.laps = JournalRecovery::lapsIn(missing);
            QStringList lines;
            for (const QStringList& block : missing) lines << block;
            return lines;
        });
    recovered.ok = appended.ok;
    recovered.reason = appended.reason;
    return recovered;
}

// A journal is removed only once its blocks are in the record file; it says so first, so
// that a start that stops before the removal does not write them again.
void recoverJournal(JournalFile& journal, GbkLineAppender& appender, RecoveryReport& report) {
    QByteArray bytes;
    if (!journal.readAll(bytes)) return;
    const JournalRecovery recovery(readJournal(bytes).entries);
    if (recovery.unsaved().isEmpty()) {
        static_cast<void>(journal.remove());
        return;
    }
    const Recovered recovered = writeMissingBlocks(recovery, appender);
    const QString path = recovery.recordFile().path;
    if (!recovered.ok) {
        report.failed = true;
        report.text += unrecoveredLapsText(recovered.laps, path, recovered.reason) + '\n';
        return;
    }
    if (!journal.write(encodeJournalEntry({.kind = JournalEntry::Kind::Recovered})) ||
        !journal.flushNow() || !journal.remove()) {
        return;
    }
    if (recovered.laps > 0) report.text += recoveredLapsText(recovered.laps, path) + '\n';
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
