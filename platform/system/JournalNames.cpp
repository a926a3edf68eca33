#include "JournalNames.h"

#include <QRegularExpression>

QString journalFileName(const JournalName& name) {
    if (name.generation == 1) return name.run + JournalSuffix;
    return QStringLiteral("%1.%2").arg(name.run).arg(name.generation) + JournalSuffix;
}

// A generation is written without leading zeros and from 2 on, so that each file has one
// name; nine digits at most keep it an int. [0-9] rather than \d, which takes any script's
// digits.
std::optional<JournalName> parseJournalName(const QString& fileName) {
    const QRegularExpression form(
        QStringLiteral(R"(^([0-9]+-[0-9]+-[0-9]+)(?:\.([2-9]|[1-9][0-9]{1,8}))?\.journal$)"));
    const QRegularExpressionMatch match = form.match(fileName);
    if (!match.hasMatch()) return std::nullopt;
    const QString generation = match.captured(2);
    return JournalName{match.captured(1), generation.isEmpty() ? 1 : generation.toInt()};
}
