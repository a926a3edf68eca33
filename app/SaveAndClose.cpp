#include "SaveAndClose.h"

#include <QDir>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/ProgramTitle.h"
#include "app/stopwatch/Stopwatch.h"
#include "platform/Folders.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordFileLocation.h"

namespace {

const QString LostRecordsText = QStringLiteral("记录未能保存，程序已结束。");

}  // namespace

SaveAndClose::SaveAndClose(Services services) : m_services(std::move(services)) {}

void SaveAndClose::saveRecords() {
    const RecordFile::SaveOutcome outcome = saveTable();
    if (outcome.status == RecordFile::SaveStatus::Failed) {
        offerAnotherFile(outcome, Occasion::SaveCommand);
    }
}

void SaveAndClose::closeProgram(CloseRequest request) {
    // A second close while the user decides what to do with records that could not be
    // saved: only a signal or the session's end acts, and the records are then lost.
    if (m_closing) {
        if (request == CloseRequest::Unattended) {
            std::fprintf(stderr, "%s\n", qPrintable(LostRecordsText));
            m_services.endProgram(RecordsLostStatus);
        }
        return;
    }
    m_closing = true;
    const RecordFile::SaveOutcome outcome = saveTable();
    if (outcome.status != RecordFile::SaveStatus::Failed) {
        m_services.endProgram(0);
        return;
    }
    if (request == CloseRequest::Unattended) {
        reportLostRecords(outcome);
        m_services.endProgram(RecordsLostStatus);
        return;
    }
    if (offerAnotherFile(outcome, Occasion::Closing) == Rescue::Kept) {
        m_closing = false;
        return;
    }
    m_services.endProgram(0);
}

void SaveAndClose::saveWithoutWindows() {
    const RecordFile::SaveOutcome outcome = m_services.stopwatch.save();
    if (outcome.status == RecordFile::SaveStatus::Failed) reportLostRecords(outcome);
}

// Appends the table and shows the outcome in the notice; a failure is left to the
// caller to report, since a close reports it differently.
RecordFile::SaveOutcome SaveAndClose::saveTable() {
    const RecordFile::SaveOutcome outcome = m_services.stopwatch.save();
    showOutcome(outcome);
    return outcome;
}

// The notice tells the outcome of the last save, and after a failure how many blocks
// wait for the next one.
void SaveAndClose::showOutcome(const RecordFile::SaveOutcome& outcome) {
    switch (outcome.status) {
        case RecordFile::SaveStatus::NothingToSave:
            m_services.showNotice(RecordFile::NothingToSaveNotice);
            return;
        case RecordFile::SaveStatus::Saved:
            m_services.showNotice(RecordFile::SavedNotice);
            return;
        case RecordFile::SaveStatus::Failed:
            m_services.showNotice(RecordFile::waitingNotice(m_services.stopwatch.waitingBlocks()));
            return;
    }
}

// Tells the user why the block could not be saved and offers to put the waiting blocks
// in another file, as often as the user tries; the table stays as it is whatever
// happens, and the blocks wait for the next save unless they went elsewhere.
SaveAndClose::Rescue SaveAndClose::offerAnotherFile(RecordFile::SaveOutcome outcome,
                                                    Occasion occasion) {
    for (;;) {
        switch (askAfterFailure(outcome, occasion)) {
            case FailureChoice::QuitWithoutSaving:
                return Rescue::Dropped;
            case FailureChoice::Cancel:
                return Rescue::Kept;
            case FailureChoice::AnotherFile:
                break;
        }
        const QString path = m_services.messageBoxes.chooseFileToSave(
            QStringLiteral("把记录保存到其他文件"),
            documentsDirectory() + QLatin1Char('/') + RecordFileName);
        if (path.isEmpty()) return Rescue::Kept;
        outcome = m_services.stopwatch.saveWaitingTo(path);
        showOutcome(outcome);
        if (outcome.status == RecordFile::SaveStatus::Saved) return Rescue::SavedElsewhere;
    }
}

// The failure box: its choices, the default first, and "取消" last, which closing the
// box otherwise takes too.
SaveAndClose::FailureChoice SaveAndClose::askAfterFailure(const RecordFile::SaveOutcome& outcome,
                                                          Occasion occasion) {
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
    const int index =
        m_services.messageBoxes.choose(saveFailureText(outcome) + QStringLiteral("\n\n") + question,
                                       ProgramTitle, MessageIcon::Error, texts);
    if (index < 0 || index >= static_cast<int>(offered.size())) return FailureChoice::Cancel;
    return offered[static_cast<std::size_t>(index)].choice;
}

// With nobody to ask, a failed save is told on standard error.
void SaveAndClose::reportLostRecords(const RecordFile::SaveOutcome& outcome) {
    std::fprintf(stderr, "%s\n", qPrintable(saveFailureText(outcome) + LostRecordsText));
}

QString SaveAndClose::saveFailureText(const RecordFile::SaveOutcome& outcome) {
    return QStringLiteral("无法保存记录到文件“%1”：%2。")
        .arg(QDir::toNativeSeparators(outcome.path), outcome.reason);
}
