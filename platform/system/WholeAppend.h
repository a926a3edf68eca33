#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "AppendFileSystem.h"
#include "AppendWitness.h"
#include "FileError.h"

// Appends the bytes at the file's end, creating the file when it is missing, and reports
// no error only once they are on the disk; a failure part-way takes back what this call
// added, so the file never holds half of it. Copies of the program that append to one
// file take turns under an advisory lock, so that one copy's failure never removes what
// another has appended. The same steps on every system, over that system's files.
// The witness, when there is one, is told before the bytes are written and after.
[[nodiscard]] FileError appendWhole(AppendFileSystem& files, const QString& path,
                                    const QByteArray& bytes, AppendWitness* witness = nullptr);

// The bytes to append after a file's last bytes; none when nothing is to be appended.
using BytesAfterTail = std::function<QByteArray(const QByteArray& tail)>;

// The same append, deciding what to append from the file's last `tailSize` bytes (fewer in a
// shorter file, none in one that may not be read), read under the same lock: a block that
// another step may have appended already is then not appended twice.
[[nodiscard]] FileError appendWholeAfterTail(AppendFileSystem& files, const QString& path,
                                             qint64 tailSize, const BytesAfterTail& bytesFor,
                                             AppendWitness* witness = nullptr);

// What a look at a file, under its lock, found of an append that was begun.
enum class IntentFound {
    Whole,  // every byte is at the offset
    // None of it: the file is shorter, holds other bytes there, or is another file.
    Absent,
    // A prefix ended the file, torn by a power cut: it has been cut off.
    TornAtEnd,
    // A prefix is there with other bytes after it, appended since: it stays.
    TornInside,
};
// Finds the intent's bytes in its file, cutting off a torn prefix at the file's end so
// that the bytes can be appended again whole. A file that is gone holds none of them.
[[nodiscard]] FileError findIntent(AppendFileSystem& files, const AppendIntent& intent,
                                   IntentFound& found);
