#pragma once

#include <QString>

// What the user is told of the runs' journals: laps and notes recovered at start, those
// that could not be, journals set aside, and a run that no journal protects.
QString recoveredLapsText(int laps, const QString& recordPath);
QString unrecoveredLapsText(int laps, const QString& recordPath, const QString& reason);
QString recoveredNotesText(const QString& notesPath);
QString unrecoveredNotesText(const QString& notesPath, const QString& reason);
QString unprotectedRunText(const QString& folder, const QString& reason);
// A journal that could not be read whole, renamed so that no start reads it again.
QString setAsideJournalText(const QString& setAsidePath, const QString& why);
QString unreadableJournalText(const QString& path, const QString& why, const QString& reason);
// Why a journal was set aside.
QString laterVersionText();
QString damagedJournalText();
QString unrecognisedJournalText();
QString journalNotRemovedText(const QString& path, const QString& reason);
// A block that a power cut tore in the record file, with other blocks after it.
QString tornBlockText(const QString& recordPath);
// The lines a message box leaves out.
QString moreLinesText(qsizetype lines);
