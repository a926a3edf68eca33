#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "Folders.h"

namespace {

// A relative path names no user folder: the XDG rules ignore it, and it would name a
// folder below wherever the program happened to be started.
bool isAbsoluteDirectory(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

// HOME, or where the password database says the user lives: without HOME, Qt takes the
// root folder for the home folder.
QString homeDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("HOME");
    if (isAbsoluteDirectory(fromEnvironment)) return QDir::cleanPath(fromEnvironment);
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
        return QFile::decodeName(user->pw_dir);
    }
    return QDir::rootPath();
}

}  // namespace

// XDG_DOCUMENTS_DIR, then the folder the XDG user-directory settings name.
QString documentsDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (isAbsoluteDirectory(fromEnvironment)) return QDir::cleanPath(fromEnvironment);
    const QString fromSettings =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (isAbsoluteDirectory(fromSettings)) return fromSettings;
    return homeDirectory();
}

bool isWritableFolder(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// The XDG rules ignore a relative XDG_STATE_HOME, as they do every relative entry.
QString stateDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_STATE_HOME");
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment)) {
        return QDir::cleanPath(fromEnvironment);
    }
    return homeDirectory() + QStringLiteral("/.local/state");
}
