#pragma once

#include <QString>

class GbkLineAppender;

// The outcome of recovering the journals of runs that have ended, told to the user once.
struct RecoveryReport {
    QString text;  // empty when there is nothing to tell
    bool failed = false;
};

// Recovers the journal of every run in the folder whose copy is no longer running. A table
// that no save wrote goes to that run's record file as one more block, unless the file
// already ends with it; then the journal is removed. A running copy's journal is never
// touched. A journal whose block cannot be written stays for the next start. Each journal
// is recovered under its own lock, so copies that start together recover it only once.
RecoveryReport recoverEndedRuns(const QString& folder, GbkLineAppender& appender);
