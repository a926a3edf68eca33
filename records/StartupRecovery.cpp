#include "StartupRecovery.h"

#include <QHash>
#include <memory>
#include <vector>

#include "platform/system/AppendFileSystem.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/GbkLineAppender.h"
#include "platform/system/JournalFile.h"
#include "platform/system/WholeAppend.h"
#include "records/IntentNotes.h"
#include "records/JournalRecovery.h"
#include "records/JournalTexts.h"
#include "records/NotesFile.h"

namespace {

// Journals are read in pieces of this size, whatever the size of the file.
constexpr qint64 PieceSize = 1 << 20;
// A message box lists this many lines at most; standard error has them all.
constexpr qsizetype MessageLines = 12;

// One generation of a run's journal, read.
struct Generation {
    std::unique_ptr<JournalFile> journal;
    JournalRecovery state;
    JournalFlaws flaws;
    // It starts as a journal does: generation 1 with the run's opening, a later one with
    // its whole snapshot.
    bool whole = false;
};

// What the recovery of every run found, gathered by record file, so that the user is
// told once however many runs there were.
class Findings {
public:
    void recovered(const QString& recordPath, int laps) { m_recovered[recordPath] += laps; }
    void notLaps(const QString& recordPath, int laps, const QString& reason) {
        m_unrecovered[recordPath] += laps;
        m_reasons[recordPath] = reason;
    }
    void line(const QString& text, bool failure) {
        m_lines << text;
        m_failed = m_failed || failure;
    }
    RecoveryReport report() const {
        RecoveryReport report;
        for (auto each = m_recovered.begin(); each != m_recovered.end(); ++each) {
            if (each.value() > 0) report.lines << recoveredLapsText(each.value(), each.key());
        }
        for (auto each = m_unrecovered.begin(); each != m_unrecovered.end(); ++each) {
            report.lines << unrecoveredLapsText(each.value(), each.key(), m_reasons[each.key()]);
        }
        report.lines << m_lines;
        report.failed = m_failed || !m_unrecovered.isEmpty();
        return report;
    }

private:
    QMap<QString, int> m_recovered;
    QMap<QString, int> m_unrecovered;
    QHash<QString, QString> m_reasons;
    QStringList m_lines;
    bool m_failed = false;
};

// The record file's folder, made where the run would have made it on its first save.
bool folderReady(AppendFileSystem& files, const RecordFileLocation& recordFile, QString& reason) {
    if (recordFile.folderToCreate.isEmpty() || !files.makeFolder(recordFile.folderToCreate)) {
        return true;
    }
    reason = folderNotMadeText(recordFile.folderToCreate);
    return false;
}

Generation readGeneration(std::unique_ptr<JournalFile> journal, int number, FileError& error) {
    Generation generation;
    bool opened = false;
    bool checkpoint = false;
    JournalReader reader([&](const JournalEntry& entry) {
        opened = opened || entry.kind == JournalEntry::Kind::Opened;
        checkpoint = checkpoint || entry.kind == JournalEntry::Kind::Checkpoint;
        generation.state.apply(entry);
    });
    error = journal->read(PieceSize, [&reader](const QByteArray& piece) { reader.read(piece); });
    generation.flaws = reader.finish();
    generation.whole = number == 1 ? opened : checkpoint;
    generation.journal = std::move(journal);
    return generation;
}

// The entries a recovery adds, on the disk before it goes on.
IntentNotes::Journal notesIn(Generation& generation) {
    JournalFile& journal = *generation.journal;
    return {[&journal](const JournalEntry& entry) { journal.write(encodeJournalEntry(entry)); },
            [&journal](const JournalEntry& entry) {
                return journal.writeDurably(encodeJournalEntry(entry), IntentWait);
            }};
}

class RunRecovery {
public:
    RunRecovery(AppendFileSystem& files, GbkLineAppender& appender, Findings& findings)
        : m_files(files), m_appender(appender), m_findings(findings) {}

    void recover(const QList<JournalFile::Found>& generations);

private:
    bool takeOver(const QList<JournalFile::Found>& generations,
                  std::vector<std::unique_ptr<JournalFile>>& journals);
    void setAside(const QString& path, const QString& why);
    // The blocks that the run's open append left: found, cut off where torn, or told.
    void settleOpenIntent(Generation& run);
    bool appendMissing(Generation& run);
    bool writeRunNotes(Generation& run);

    AppendFileSystem& m_files;
    GbkLineAppender& m_appender;
    Findings& m_findings;
};

// Every generation is taken, or none: a running copy holds all of its own.
bool RunRecovery::takeOver(const QList<JournalFile::Found>& generations,
                           std::vector<std::unique_ptr<JournalFile>>& journals) {
    for (const JournalFile::Found& found : generations) {
        std::unique_ptr<JournalFile> journal;
        if (const FileError error = JournalFile::takeOver(m_files, found.path, journal)) {
            setAside(found.path, fileErrorText(error));
            journals.emplace_back();
            continue;
        }
        if (!journal) return false;
        journals.push_back(std::move(journal));
    }
    return true;
}

void RunRecovery::setAside(const QString& path, const QString& why) {
    QString setAsidePath;
    if (const FileError error = JournalFile::setAside(m_files, path, setAsidePath)) {
        m_findings.line(unreadableJournalText(path, why, fileErrorText(error)), true);
    } else {
        m_findings.line(setAsideJournalText(setAsidePath, why), true);
    }
}

// The newest generation that is whole holds the run: an older one was replaced by it,
// and a newer one was cut short before its snapshot was whole, with nothing after it.
void RunRecovery::recover(const QList<JournalFile::Found>& found) {
    std::vector<std::unique_ptr<JournalFile>> journals;
    if (!takeOver(found, journals)) return;
    std::optional<Generation> run;
    for (qsizetype index = found.size() - 1; index >= 0; --index) {
        std::unique_ptr<JournalFile>& journal = journals[static_cast<std::size_t>(index)];
        if (!journal) continue;
        if (run) {
            static_cast<void>(journal->remove());
            continue;
        }
        FileError error;
        Generation generation = readGeneration(std::move(journal), found[index].generation, error);
        if (error) {
            generation.journal.reset();
            setAside(found[index].path, fileErrorText(error));
        } else if (generation.flaws.unknownForm) {
            generation.journal.reset();
            setAside(found[index].path, laterVersionText());
        } else if (generation.whole) {
            run = std::move(generation);
        } else if (found[index].generation > 1 || generation.flaws.damaged == 0) {
            // Cut short before its first entry was whole: it holds nothing yet.
            static_cast<void>(generation.journal->remove());
        } else {
            generation.journal.reset();
            setAside(found[index].path, unrecognisedJournalText());
        }
    }
    if (!run) return;
    settleOpenIntent(*run);
    if (!appendMissing(*run) || !writeRunNotes(*run)) return;
    if (const FileError error = run->journal->writeDurably(
            encodeJournalEntry({.kind = JournalEntry::Kind::Recovered}), IntentWait)) {
        m_findings.line(journalNotRemovedText(run->journal->path(), fileErrorText(error)), true);
        return;
    }
    // What the journal held beyond its damage is recovered; the damaged file stays for
    // whoever wants to look, under another name.
    const QString path = run->journal->path();
    if (run->flaws.damaged > 0) {
        run->journal.reset();
        setAside(path, damagedJournalText());
    } else if (const FileError error = run->journal->remove()) {
        m_findings.line(journalNotRemovedText(path, fileErrorText(error)), true);
    }
}

void RunRecovery::settleOpenIntent(Generation& run) {
    const std::optional<JournalEntry>& open = run.state.openIntent();
    if (!open) return;
    const AppendIntent intent{
        open->recordPath, {open->device, open->file}, open->offset, open->bytes};
    IntentFound found = IntentFound::Absent;
    if (const FileError error = findIntent(m_files, intent, found)) {
        // Unsure where it went: writing the blocks again may double them, leaving them out
        // may lose them; a double is what a user can mend.
        return;
    }
    switch (found) {
        case IntentFound::Whole:
            run.state.intentFound();
            run.journal->write(
                encodeJournalEntry({.kind = JournalEntry::Kind::Done, .intent = open->intent}));
            break;
        case IntentFound::TornInside:
            m_findings.line(tornBlockText(open->recordPath), false);
            break;
        case IntentFound::TornAtEnd:
        case IntentFound::Absent:
            break;
    }
}

bool RunRecovery::appendMissing(Generation& run) {
    const JournalRecovery& state = run.state;
    const QString path = state.recordFile().path;
    if (state.unsaved().isEmpty()) return true;
    QString reason;
    if (!folderReady(m_files, state.recordFile(), reason)) {
        m_findings.notLaps(path, JournalRecovery::lapsIn(state.unsaved()), reason);
        return false;
    }
    int laps = 0;
    IntentNotes notes(notesIn(run), JournalEntry::RecoveryBlocks, state.lastIntent() + 1, 0);
    const FileError error = m_appender.appendLinesAfterTail(
        path, state.tailSize(),
        [&](const QByteArray& tail) {
            const QList<JournalRecovery::Block> missing = state.missingFrom(tail);
            laps = JournalRecovery::lapsIn(missing);
            QStringList lines;
            for (const JournalRecovery::Block& block : missing) lines << block.lines;
            return lines;
        },
        &notes);
    if (error) {
        // The laps that stay for the next start: all of them, when the file could not
        // even be read.
        m_findings.notLaps(path, laps > 0 ? laps : JournalRecovery::lapsIn(state.unsaved()),
                           fileErrorText(error));
        return false;
    }
    m_findings.recovered(path, laps);
    return true;
}

// The record file has no place for notes: they go beside it, in a file of their own
// that never replaces another, in the form of the laps window's export.
bool RunRecovery::writeRunNotes(Generation& run) {
    if (!run.state.hasNotes()) return true;
    const NotesFile::Outcome written = NotesFile::writeBeside(
        m_files, run.state.recordFile(), run.state.runStart(), run.state.laps());
    if (!written.reason.isEmpty()) {
        m_findings.line(unrecoveredNotesText(written.path, written.reason), true);
        return false;
    }
    m_findings.line(recoveredNotesText(written.path), false);
    return true;
}

}  // namespace

QString RecoveryReport::shortText() const {
    if (lines.size() <= MessageLines) return text();
    return (lines.mid(0, MessageLines - 1) << moreLinesText(lines.size() - MessageLines + 1))
        .join(QLatin1Char('\n'));
}

RecoveryReport recoverEndedRuns(AppendFileSystem& files, const QString& folder,
                                GbkLineAppender& appender) {
    Findings findings;
    RunRecovery recovery(files, appender, findings);
    const QList<JournalFile::Found> found = JournalFile::journalsIn(files, folder);
    for (qsizetype first = 0; first < found.size();) {
        qsizetype end = first + 1;
        while (end < found.size() && found[end].run == found[first].run) ++end;
        recovery.recover(found.mid(first, end - first));
        first = end;
    }
    return findings.report();
}
