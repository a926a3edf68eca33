#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "Folders.h"

// The Documents folder of the user's profile, wherever the user has moved it.
QString documentsDirectory() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

// Access lists decide, and reading them right is the system's job: the one sure answer
// is to make a file there. The file is removed at once; a folder under "Program Files"
// refuses it for an ordinary user.
bool isWritableFolder(const QString& path) {
    QTemporaryFile probe(path + QStringLiteral("/.torvane-XXXXXX.tmp"));
    return probe.open();
}

// %LOCALAPPDATA%: state stays on this machine, never roams with the profile.
QString stateDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("LOCALAPPDATA");
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment)) {
        return QDir::cleanPath(fromEnvironment);
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
