#pragma once

#include <QString>
#include <functional>

#include "app/RunNotes.h"
#include "records/RecordWriter.h"

class LineAppender;
class LocalClock;
class MessageBoxes;
class RunJournal;
class Stopwatch;

// Who asked the program to close: a user can still be asked whether to keep it open when
// the records cannot be saved; a signal or the end of the session cannot.
enum class CloseRequest { ByUser, Unattended };

// When the lap table is saved and what happens when it cannot be: the save command, the
// close that saves before the program ends, and the save of a program whose display has
// gone. Saves run on the record writer's thread, so the window and its keys never wait
// for one; the outcome shows when it is known. A failed save never loses a block
// silently: it waits for the next save, and a notice that stops nothing offers another
// file; with nobody to ask, the reason goes to standard error and the program ends as
// failed. Every way out waits for the writer, so that nothing is being written when the
// program ends. Every way out also writes the notes typed that no file holds beside the
// record file, and tells where they went, or why they could not go.
class SaveAndClose {
public:
    // The status the program ends with when a signal or the end of the session closes it
    // and the records, or the notes typed, could not be saved.
    static constexpr int RecordsLostStatus = 1;

    struct Services {
        const Stopwatch& stopwatch;
        LineAppender& appender;
        LocalClock& localClock;
        RecordFileLocation recordFile;
        MessageBoxes& messageBoxes;
        // Shows the outcome of a save in the window's notice; an empty text hides it.
        std::function<void(const QString& notice)> showNotice;
        // Ends the process at once with the given status; called only after the records
        // are safe, or when they cannot be and nobody can be asked.
        std::function<void(int status)> endProgram;
    };

    explicit SaveAndClose(Services services);

    // Appends the waiting blocks and the table; a failure offers them to another file.
    void saveRecords();
    // Saves the records and ends the program once they are safe. A user whose records
    // cannot be saved is offered another file, or to end without them, or to keep the
    // program open; a signal or the session's end waits for the save and ends. Notes
    // that no file holds are written first; a user whose notes cannot be written may end
    // without them or keep the program open.
    void closeProgram(CloseRequest request);
    // Saves the table and writes the notes that no file holds, without touching any window,
    // for a process whose display has gone; where they went, or a failure, goes to
    // standard error.
    void saveWithoutWindows();
    // The table starts afresh: the notice of the last save no longer applies, unless
    // blocks still wait.
    void tableStartedAfresh();

    // A note was typed or changed in the laps window.
    void noteTyped() { m_notes.typed(); }
    // The user exported every lap with its note.
    void notesExported() { m_notes.markKept(); }

    // Saves are noted in the run's journal, which goes when the program ends with its
    // records and notes safe and stays for the next start when it ends without them.
    void setJournal(RunJournal* journal);

    // Whether a save asked for has not told its outcome yet.
    bool saving() const { return m_writer.busy(); }
    const QString& recordPath() const { return m_writer.location().path; }
    const RecordFileLocation& recordLocation() const { return m_writer.location(); }

private:
    // Why failed blocks are offered elsewhere: a close may also end without them.
    enum class Occasion { SaveCommand, Closing };
    // What the user chose in the failure notice.
    enum class FailureChoice { AnotherFile, QuitWithoutSaving, Cancel };

    bool keepNotesAskingUser();
    bool keepNotesUnattended();
    RecordWriter::FollowUp followUp(Occasion occasion);
    void afterSave(const RecordFile::SaveOutcome& outcome, Occasion occasion);
    void showOutcome(const RecordFile::SaveOutcome& outcome);
    void offerAnotherFile(const RecordFile::SaveOutcome& outcome, Occasion occasion);
    void take(FailureChoice choice, Occasion occasion);
    void end(int status);
    static void reportLostRecords(const RecordFile::SaveOutcome& outcome);
    static QString saveFailureText(const RecordFile::SaveOutcome& outcome);

    const Stopwatch& m_stopwatch;
    MessageBoxes& m_messageBoxes;
    std::function<void(const QString& notice)> m_showNotice;
    std::function<void(int status)> m_endProgram;
    RecordWriter m_writer;
    RunNotes m_notes;
    RunJournal* m_journal = nullptr;
    // A user's close is under way: its notes are written or its save is being written.
    bool m_closing = false;
};
