#pragma once

#include <QString>
#include <QStringList>

// What the user is told of the notes typed in a run when the program closes: the record
// file has no place for them, so they go to a file of their own beside it.
QString keptNotesText(const QString& notesPath);
QString unkeptNotesText(const QString& notesPath, const QString& reason);
// A user's close whose notes could not be written: the question, and its choices, closing
// without the notes first.
QString closeWithoutNotesQuestion();
QStringList closeWithoutNotesChoices();
// With nobody to ask: what becomes of notes that could not be written. A journal that
// stays for the next start holds them, and that start writes them.
QString lostNotesText(bool journalKeepsThem);
