#pragma once

#include <QString>

// What the user is told of the runs' journals: laps and notes recovered at start, those
// that could not be, and a run that no journal protects.
QString recoveredLapsText(int laps, const QString& recordPath);
QString unrecoveredLapsText(int laps, const QString& recordPath, const QString& reason);
QString recoveredNotesText(const QString& notesPath);
QString unrecoveredNotesText(const QString& notesPath, const QString& reason);
QString unprotectedRunText(const QString& folder, const QString& reason);
