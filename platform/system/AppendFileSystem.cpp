#include "AppendFileSystem.h"

#include <QDir>

FileError AppendFileSystem::makeFolder(const QString& folder) {
    return QDir().mkpath(folder) ? FileError{} : FileError{FileErrorReason::FolderNotMade};
}

QStringList AppendFileSystem::namesIn(const QString& folder, const QString& suffix) {
    return QDir(folder).entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
}
