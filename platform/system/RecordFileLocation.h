#pragma once

#include <QString>

// Where the records go: the one rule, so that the save, the save button's tooltip and
// the command-line help always name the same file.
struct RecordFileLocation {
    QString path;
    // The folder to make on the first save; empty when the file's folder must exist.
    QString folderToCreate;
};

// The name of the record file, whichever folder holds it.
inline const QString RecordFileName = QStringLiteral("保存的记录.txt");
// The program's own folder inside the user's documents, for an installed program.
inline const QString DocumentsFolderName = QStringLiteral("Torvane专业计时器秒表");

// A file chosen on the command line wins; otherwise the program's folder keeps the
// records when it is writable (a portable copy keeps them beside it), and an installed
// program keeps them in a folder of its own in the user's documents.
RecordFileLocation chooseRecordFileLocation(const QString& chosenFile,
                                            const QString& programDirectory,
                                            bool programDirectoryWritable,
                                            const QString& documentsDirectory);

// The same rule, asked of the running system.
RecordFileLocation recordFileLocation(const QString& chosenFile);

// Makes the folder and its parents; true when it exists afterwards.
[[nodiscard]] bool makeFolder(const QString& path);
