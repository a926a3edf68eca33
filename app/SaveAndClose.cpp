#include "SaveAndClose.h"

#include <QDir>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/NotesTexts.h"
#include "app/ProgramTitle.h"
#include "platform/system/Folders.h"
#include "platform/system/LocalClock.h"
#include "platform/system/RecordFileLocation.h"
#include "platform/windowing/MessageBoxes.h"
#include "records/RunJournal.h"
#include "stopwatch/Stopwatch.h"

namespace {

const QString LostRecordsText = QStringLiteral("记录未能保存，程序已结束。");

}  // namespace

SaveAndClose::SaveAndClose(Services services)
    : m_stopwatch(services.stopwatch),
      m_messageBoxes(services.messageBoxes),
      m_showNotice(std::move(services.showNotice)),
      m_endProgram(std::move(services.endProgram)),
      m_writer(services.appender, services.localClock, std::move(services.recordFile)),
      // The run starts as its window is made; its notes file is named by that moment.
      m_notes(m_stopwatch.history(), m_writer.location(),
              QDateTime(services.localClock.currentDate(), services.localClock.currentTime())) {}

void SaveAndClose::setJournal(RunJournal* journal) {
    m_journal = journal;
    m_writer.setJournal(journal);
}

void SaveAndClose::saveRecords() {
    m_writer.save(m_stopwatch.laps().slotTexts(), followUp(Occasion::SaveCommand));
}

void SaveAndClose::closeProgram(CloseRequest request) {
    if (request == CloseRequest::Unattended) {
        const bool notesKept = keepNotesUnattended();
        const RecordFile::SaveOutcome outcome =
            m_writer.saveAndWait(m_stopwatch.laps().slotTexts());
        const bool saved = outcome.status != RecordFile::SaveStatus::Failed;
        if (!saved) reportLostRecords(outcome);
        end(saved && notesKept ? 0 : RecordsLostStatus);
        return;
    }
    // A second close while the first one's save is written or its failure offered adds
    // nothing.
    if (m_closing) return;
    m_closing = true;
    if (keepNotesAskingUser()) {
        m_writer.save(m_stopwatch.laps().slotTexts(), followUp(Occasion::Closing));
    }
}

// A display that has gone leaves the journal's end to this save: one whose records and
// notes are safe leaves nothing for the next start to write a second time.
void SaveAndClose::saveWithoutWindows() {
    const bool notesKept = keepNotesUnattended();
    const RecordFile::SaveOutcome outcome = m_writer.saveAndWait(m_stopwatch.laps().slotTexts());
    const bool saved = outcome.status != RecordFile::SaveStatus::Failed;
    if (!saved) reportLostRecords(outcome);
    if (m_journal) m_journal->end(saved && notesKept);
}

// The notes go before the records are saved, so that a user who keeps the program open
// after their failure has nothing saved twice by the next close. Returns whether the close
// goes on now; after a failure, the user's choice in the notice decides.
bool SaveAndClose::keepNotesAskingUser() {
    if (!m_notes.unkept()) return true;
    const NotesFile::Outcome written = m_notes.keep();
    if (written.reason.isEmpty()) {
        m_messageBoxes.show(keptNotesText(written.path), ProgramTitle, MessageIcon::None);
        return true;
    }
    // Another close tries again, as after a failed save.
    m_closing = false;
    m_messageBoxes.offer(unkeptNotesText(written.path, written.reason) + QStringLiteral("\n\n") +
                             closeWithoutNotesQuestion(),
                         ProgramTitle, MessageIcon::Error, closeWithoutNotesChoices(),
                         [this](int choice) {
                             if (choice != 0) return;
                             // The user chose to go without these notes: no close asks again.
                             m_notes.markKept();
                             closeProgram(CloseRequest::ByUser);
                         });
    return false;
}

// With nobody to ask, where the notes went or why they could not go is told on standard
// error. Returns whether no note typed is lost: those that cannot be written stay in the
// journal, which the program's end then keeps for the next start.
bool SaveAndClose::keepNotesUnattended() {
    if (!m_notes.unkept()) return true;
    const NotesFile::Outcome written = m_notes.keep();
    if (written.reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(keptNotesText(written.path)));
        return true;
    }
    std::fprintf(stderr, "%s\n",
                 qPrintable(unkeptNotesText(written.path, written.reason) +
                            lostNotesText(m_journal != nullptr)));
    return false;
}

void SaveAndClose::tableStartedAfresh() {
    const int waiting = m_writer.waitingBlocks();
    m_showNotice(waiting > 0 ? RecordFile::waitingNotice(waiting) : QString());
}

RecordWriter::FollowUp SaveAndClose::followUp(Occasion occasion) {
    return
        [this, occasion](const RecordFile::SaveOutcome& outcome) { afterSave(outcome, occasion); };
}

// A save's outcome shows in the notice; a close whose records are safe ends the program.
// Once a close's save has failed, another close tries again.
void SaveAndClose::afterSave(const RecordFile::SaveOutcome& outcome, Occasion occasion) {
    if (occasion == Occasion::Closing) m_closing = false;
    showOutcome(outcome);
    if (outcome.status == RecordFile::SaveStatus::Failed) {
        offerAnotherFile(outcome, occasion);
    } else if (occasion == Occasion::Closing) {
        end(0);
    }
}

// The notice tells the outcome of the last save, and after a failure how many blocks
// wait for the next one.
void SaveAndClose::showOutcome(const RecordFile::SaveOutcome& outcome) {
    switch (outcome.status) {
        case RecordFile::SaveStatus::NothingToSave:
            m_showNotice(RecordFile::NothingToSaveNotice);
            return;
        case RecordFile::SaveStatus::Saved:
            m_showNotice(RecordFile::SavedNotice);
            return;
        case RecordFile::SaveStatus::Failed:
            m_showNotice(RecordFile::waitingNotice(m_writer.waitingBlocks()));
            return;
    }
}

// Tells the user why the blocks could not be saved and offers another file, as often as
// the user tries, in a notice above every window that takes neither the keyboard nor the
// clock from the user: the table stays as it is whatever happens, and the blocks wait for
// the next save unless they went elsewhere. Its choices: the default first, and "取消"
// last, which closing the notice takes too.
void SaveAndClose::offerAnotherFile(const RecordFile::SaveOutcome& outcome, Occasion occasion) {
    struct Offered {
        QString text;
        FailureChoice choice;
    };
    const Offered anotherFile{QStringLiteral("保存到其他文件…"), FailureChoice::AnotherFile};
    const Offered cancel{QStringLiteral("取消"), FailureChoice::Cancel};
    const bool closing = occasion == Occasion::Closing;
    const std::vector<Offered> offered =
        closing ? std::vector<Offered>{anotherFile,
                                       {QStringLiteral("不保存，退出"),
                                        FailureChoice::QuitWithoutSaving},
                                       cancel}
                : std::vector<Offered>{anotherFile, cancel};
    const QString question = closing ? QStringLiteral(
                                           "要把这些记录保存到其他文件吗？选择“取消”"
                                           "可回到软件，记录仍在表中。")
                                     : QStringLiteral("要把这些记录保存到其他文件吗？");
    QStringList texts;
    for (const Offered& choice : offered) texts << choice.text;
    m_messageBoxes.offer(
        saveFailureText(outcome) + QStringLiteral("\n\n") + question, ProgramTitle,
        MessageIcon::Error, texts, [this, offered, occasion](int index) {
            const bool known = index >= 0 && index < static_cast<int>(offered.size());
            take(known ? offered[static_cast<std::size_t>(index)].choice : FailureChoice::Cancel,
                 occasion);
        });
}

// A close that goes to another file takes the table as it stands then: the clock and the
// keys went on while the notice was up.
void SaveAndClose::take(FailureChoice choice, Occasion occasion) {
    switch (choice) {
        case FailureChoice::QuitWithoutSaving:
            end(0);
            return;
        case FailureChoice::Cancel:
            return;
        case FailureChoice::AnotherFile:
            break;
    }
    const QString path =
        m_messageBoxes.chooseFileToSave(QStringLiteral("把记录保存到其他文件"),
                                        documentsDirectory() + QLatin1Char('/') + RecordFileName,
                                        QStringLiteral("文本文件 (*.txt)"));
    if (path.isEmpty()) return;
    if (occasion == Occasion::Closing) {
        m_closing = true;
        m_writer.saveTo(path, m_stopwatch.laps().slotTexts(), followUp(occasion));
    } else {
        m_writer.saveWaitingTo(path, followUp(occasion));
    }
}

// Nothing is being written when the program ends. Records that could not be saved stay
// in the journal, for the next start to recover; an end with status 0 had its records saved,
// or the user chose to end without them.
void SaveAndClose::end(int status) {
    m_writer.finish();
    if (m_journal) m_journal->end(status == 0);
    m_endProgram(status);
}

// With nobody to ask, a failed save is told on standard error.
void SaveAndClose::reportLostRecords(const RecordFile::SaveOutcome& outcome) {
    std::fprintf(stderr, "%s\n", qPrintable(saveFailureText(outcome) + LostRecordsText));
}

QString SaveAndClose::saveFailureText(const RecordFile::SaveOutcome& outcome) {
    return QStringLiteral("无法保存记录到文件“%1”：%2。")
        .arg(QDir::toNativeSeparators(outcome.path), outcome.reason);
}
