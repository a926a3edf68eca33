#pragma once

#include <QString>

class GbkLineAppender;

// What recovering the journals of runs that have ended came to, to be told once.
struct RecoveryReport {
    QString text;  // empty when there is nothing to tell
    bool failed = false;
};

// Recovers the journal of every run in the folder whose copy is no longer running: a table
// that no save wrote goes to that run's record file as one more block, unless the file
// ends with it already, and then the journal goes. A running copy's journal is never
// touched, and a journal whose block cannot be written stays for the next start. Each
// journal is recovered under its own lock, so copies starting together recover it once.
RecoveryReport recoverEndedRuns(const QString& folder, GbkLineAppender& appender);
