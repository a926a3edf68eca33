#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/system/FileError.h"
#include "platform/system/RecordFileLocation.h"

class AppendFileSystem;
class LapHistory;

// A run's laps with their notes in a CSV file of their own, beside the record file, which
// has no place for notes. Every such file is new: a name that is taken gets a number, and
// no file is ever written over. The bytes reach the disk under a hidden name first and take
// the file's name only then, so that a file of that name is always whole.
namespace NotesFile {

// "计次_<date>_<time>_<milliseconds>.csv" by the run's start; from the second file of that
// start on, with its number before the extension: "_2", "_3".
QString fileName(const QDateTime& runStart, int number = 1);

// Writes the bytes to a new file in the folder, named by the run's start, and gives its
// path. A failure leaves nothing in the folder, and the path names the file it was to be.
[[nodiscard]] FileError writeNew(AppendFileSystem& files, const QString& folder,
                                 const QDateTime& runStart, const QByteArray& bytes, QString& path);

// What writing the laps beside the record file came to.
struct Outcome {
    QString path;    // the file written, or the one it was to be
    QString reason;  // why it was not written; empty when it was
};

// The laps with their notes, as the laps window exports them, in a new file in the record
// file's folder. That folder is made first where the record file's first save would make it.
[[nodiscard]] Outcome writeBeside(AppendFileSystem& files, const RecordFileLocation& recordFile,
                                  const QDateTime& runStart, const LapHistory& laps);

}  // namespace NotesFile
