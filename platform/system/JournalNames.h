#pragma once

#include <QString>
#include <optional>

// The name ending of every journal file.
inline const QString JournalSuffix = QStringLiteral(".journal");

// What a journal's file name tells: the run that wrote it ("<pid>-<msecs>-<attempt>") and
// which of the run's files it is, 1 for the first.
struct JournalName {
    QString run;
    int generation = 1;
};

// "<run>.journal" for a run's first file, "<run>.<generation>.journal" for the later ones.
[[nodiscard]] QString journalFileName(const JournalName& name);
// The run and generation of a file name of that form; none for any other name, which is
// not a journal of ours.
[[nodiscard]] std::optional<JournalName> parseJournalName(const QString& fileName);
