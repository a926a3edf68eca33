#pragma once

#include <QByteArray>
#include <QString>

#include "AppendFileSystem.h"
#include "LineAppender.h"

// Appends the bytes at the file's end, creating the file when it is missing, and reports
// success only once they are on the disk; a failure part-way takes back what this call
// added, so the file never holds half of it. Copies of the program that append to one
// file take turns under an advisory lock, so that one copy's failure never removes what
// another has appended. The same steps on every system, over that system's files.
[[nodiscard]] AppendResult appendWhole(AppendFileSystem& files, const QString& path,
                                       const QByteArray& bytes);
