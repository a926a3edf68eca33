#include "RecordFileLocation.h"

#include <QDir>
#include <QFileInfo>

#include "Folders.h"
#include "ProgramDirectory.h"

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
    return chooseRecordFileLocation(chosenFile, directory, isWritableFolder(directory),
                                    documentsDirectory());
}

bool makeFolder(const QString& path) { return QDir().mkpath(path); }
