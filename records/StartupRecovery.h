#pragma once

#include <QString>
#include <QStringList>

class AppendFileSystem;
class GbkLineAppender;

// The outcome of recovering the journals of runs that have ended, told to the user once.
struct RecoveryReport {
    QStringList lines;  // none when there is nothing to tell
    bool failed = false;

    // Every line, for standard error.
    QString text() const { return lines.join(QLatin1Char('\n')); }
    // The lines for a message box, which must fit the screen: the first ones, then how
    // many more standard error holds.
    QString shortText() const;
};

// Recovers the journal of every run in the folder whose copy is no longer running. The
// blocks that the run asked for and that its record file lacks are appended, once, in the
// run's order: an append that was begun is looked for in the file, and a new one is noted
// in the journal before a byte is written, so that a recovery that is itself cut short is
// finished by the next without a block twice. Then the journal goes. A running copy's
// journal is never touched; one that cannot be read, or holds damage or entries of a
// later version, is set aside under another name, never removed, and told.
RecoveryReport recoverEndedRuns(AppendFileSystem& files, const QString& folder,
                                GbkLineAppender& appender);
