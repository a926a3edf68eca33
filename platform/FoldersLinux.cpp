#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "Folders.h"

namespace {

bool isDirectory(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

// XDG_DOCUMENTS_DIR, then the folder the XDG user-directory settings name.
QString documentsDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (isDirectory(fromEnvironment)) return QDir::cleanPath(fromEnvironment);
    const QString fromSettings =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (isDirectory(fromSettings)) return fromSettings;
    return QDir::homePath();
}

bool isWritableFolder(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}
