#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "AppendFileSystem.h"
#include "FileError.h"

// Appends the bytes at the file's end, creating the file when it is missing, and reports
// no error only once they are on the disk; a failure part-way takes back what this call
// added, so the file never holds half of it. Copies of the program that append to one
// file take turns under an advisory lock, so that one copy's failure never removes what
// another has appended. The same steps on every system, over that system's files.
[[nodiscard]] FileError appendWhole(AppendFileSystem& files, const QString& path,
                                    const QByteArray& bytes);

// The bytes to append after a file's last bytes; none when nothing is to be appended.
using BytesAfterTail = std::function<QByteArray(const QByteArray& tail)>;

// The same append, deciding what to append from the file's last `tailSize` bytes (fewer in a
// shorter file, none in one that may not be read), read under the same lock: a block that
// another step may have appended already is then not appended twice.
[[nodiscard]] FileError appendWholeAfterTail(AppendFileSystem& files, const QString& path,
                                             qint64 tailSize, const BytesAfterTail& bytesFor);
