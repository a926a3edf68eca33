#pragma once

#include <QString>
#include <functional>

#include "app/stopwatch/RecordFile.h"

class MessageBoxes;
class Stopwatch;

// Who asked the program to close: a user can still be asked whether to keep it open when
// the records cannot be saved; a signal or the end of the session cannot.
enum class CloseRequest { ByUser, Unattended };

// When the lap table is saved and what happens when it cannot be: the save command, the
// close that saves before the program ends, and the save of a program whose display has
// gone. A failed save never loses a block silently: it waits for the next save and the
// user is offered another file, or, with nobody to ask, the reason goes to standard error
// and the program ends as failed.
class SaveAndClose {
public:
    // The status the program ends with when a signal or the end of the session closes it
    // and the records could not be saved.
    static constexpr int RecordsLostStatus = 1;

    struct Services {
        Stopwatch& stopwatch;
        MessageBoxes& messageBoxes;
        // Shows the outcome of a save in the window's notice.
        std::function<void(const QString& notice)> showNotice;
        // Ends the process at once with the given status; called only after the records
        // are safe, or when they cannot be and nobody can be asked.
        std::function<void(int status)> endProgram;
    };

    explicit SaveAndClose(Services services);

    // Appends the waiting blocks and the table; a failure offers them to another file.
    void saveRecords();
    // Saves the records and ends the program. Returns only when it stays open: the save
    // failed and the user chose to keep it, or a close is already under way.
    void closeProgram(CloseRequest request);
    // Saves the table without touching any window, for a process whose display has gone;
    // a failure goes to standard error.
    void saveWithoutWindows();

private:
    // Why failed blocks are offered elsewhere: a close may also end without them.
    enum class Occasion { SaveCommand, Closing };
    // What the user chose in the failure box.
    enum class FailureChoice { AnotherFile, QuitWithoutSaving, Cancel };
    // What became of the blocks that could not be saved in the record file.
    enum class Rescue { SavedElsewhere, Dropped, Kept };

    RecordFile::SaveOutcome saveTable();
    void showOutcome(const RecordFile::SaveOutcome& outcome);
    Rescue offerAnotherFile(RecordFile::SaveOutcome outcome, Occasion occasion);
    FailureChoice askAfterFailure(const RecordFile::SaveOutcome& outcome, Occasion occasion);
    static void reportLostRecords(const RecordFile::SaveOutcome& outcome);
    static QString saveFailureText(const RecordFile::SaveOutcome& outcome);

    Services m_services;
    bool m_closing = false;
};
