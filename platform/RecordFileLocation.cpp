#include "RecordFileLocation.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ProgramDirectory.h"

namespace {

bool isWritableDirectory(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

bool isDirectory(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

RecordFileLocation chooseRecordFileLocation(const QString& chosenFile,
                                            const QString& programDirectory,
                                            bool programDirectoryWritable,
                                            const QString& documentsDirectory) {
    if (!chosenFile.isEmpty()) return {QFileInfo(chosenFile).absoluteFilePath(), {}};
    // The separator is added even after a root directory; the doubled one is harmless.
    if (programDirectoryWritable) return {programDirectory + QLatin1Char('/') + RecordFileName, {}};
    const QString folder = documentsDirectory + QLatin1Char('/') + DocumentsFolderName;
    return {folder + QLatin1Char('/') + RecordFileName, folder};
}

RecordFileLocation recordFileLocation(const QString& chosenFile) {
    const QString directory = programDirectory();
    return chooseRecordFileLocation(chosenFile, directory, isWritableDirectory(directory),
                                    documentsDirectory());
}

QString documentsDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (isDirectory(fromEnvironment)) return QDir::cleanPath(fromEnvironment);
    const QString fromSettings =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (isDirectory(fromSettings)) return fromSettings;
    return QDir::homePath();
}

bool makeFolder(const QString& path) { return QDir().mkpath(path); }
