#include "NotesFile.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <utility>

#include "platform/system/AppendFileSystem.h"
#include "platform/system/FileErrorText.h"
#include "records/LapSheet.h"
#include "stopwatch/LapHistory.h"

namespace {

// Far more files than the starts of runs in one millisecond could make; past them, a
// folder that calls every name taken fails rather than keeping the program busy.
constexpr int MostNumbers = 1000;

bool taken(const FileError& error) { return error.reason == FileErrorReason::AlreadyExists; }

QString pathIn(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

// A dot first, which hides the file on Linux, and an ending other than ".csv", so that
// nobody takes a file still being written for the run's notes. Numbered too: a copy that
// started in the same millisecond, or one that ended amid its write, may hold the first
// name.
QString partName(const QDateTime& runStart, int number) {
    return QLatin1Char('.') + NotesFile::fileName(runStart, number) + QStringLiteral(".part");
}

FileError createPart(AppendFileSystem& files, const QString& folder, const QDateTime& runStart,
                     std::unique_ptr<AppendFile>& part, QString& partPath) {
    for (int number = 1; number <= MostNumbers; ++number) {
        partPath = pathIn(folder, partName(runStart, number));
        AppendOpening opening = files.createNew(partPath);
        if (opening.file) {
            part = std::move(opening.file);
            return {};
        }
        if (opening.error && !taken(opening.error)) return opening.error;
    }
    return {FileErrorReason::AlreadyExists};
}

// The first free name of the run's notes files; a rename that finds a name taken replaces
// nothing and tries the next.
FileError giveName(AppendFileSystem& files, const QString& folder, const QDateTime& runStart,
                   const QString& partPath, QString& path) {
    for (int number = 1; number <= MostNumbers; ++number) {
        const QString named = pathIn(folder, NotesFile::fileName(runStart, number));
        const FileError error = files.rename(partPath, named);
        if (!error) path = named;
        if (!taken(error)) return error;
    }
    return {FileErrorReason::AlreadyExists};
}

// A file whose name may not outlast a power cut is taken back, so that a failure is told
// only where nothing was left.
void removeNamed(AppendFileSystem& files, const QString& path) {
    const AppendOpening named = files.openExisting(path);
    if (named.file) static_cast<void>(named.file->remove());
}

}  // namespace

namespace NotesFile {

QString fileName(const QDateTime& runStart, int number) {
    QString distinction = QLatin1Char('_') + runStart.toString(QStringLiteral("zzz"));
    if (number > 1) distinction += QLatin1Char('_') + QString::number(number);
    return LapSheet::csvFileName(runStart, distinction);
}

FileError writeNew(AppendFileSystem& files, const QString& folder, const QDateTime& runStart,
                   const QByteArray& bytes, QString& path) {
    path = pathIn(folder, fileName(runStart));
    std::unique_ptr<AppendFile> part;
    QString partPath;
    if (const FileError error = createPart(files, folder, runStart, part, partPath)) return error;
    QString named;
    FileError error = part->writeAtEnd(bytes, 0);
    if (!error) error = part->flush();
    if (!error) error = giveName(files, folder, runStart, partPath, named);
    if (error) {
        static_cast<void>(part->remove());
        return error;
    }
    part.reset();
    if (const FileError unflushed = files.flushFolder(folder)) {
        removeNamed(files, named);
        return unflushed;
    }
    path = named;
    return {};
}

Outcome writeBeside(AppendFileSystem& files, const RecordFileLocation& recordFile,
                    const QDateTime& runStart, const LapHistory& laps) {
    const QString folder = QFileInfo(recordFile.path).absolutePath();
    Outcome outcome{pathIn(folder, fileName(runStart)), {}};
    if (!recordFile.folderToCreate.isEmpty() && files.makeFolder(recordFile.folderToCreate)) {
        outcome.reason = folderNotMadeText(QDir::toNativeSeparators(recordFile.folderToCreate));
        return outcome;
    }
    if (const FileError error =
            writeNew(files, folder, runStart, LapSheet::csv(laps), outcome.path)) {
        outcome.reason = fileErrorText(error);
    }
    return outcome;
}

}  // namespace NotesFile
