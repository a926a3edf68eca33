#include <windows.h>

#include <QDir>
#include <QStringView>

#include "PathLength.h"

namespace {

// NTFS, exFAT and FAT's long names hold at most 255 UTF-16 units in a name.
constexpr qsizetype MaxNameLength = 255;

}  // namespace

// The append opens plain paths, without the "\\?\" prefix that lifts the limit, so a path
// of MAX_PATH characters or more (MAX_PATH counts the closing zero) cannot be opened.
PathLength judgePathLength(const QString& absolutePath) {
    const QString path = QDir::toNativeSeparators(absolutePath);
    for (const QStringView name : QStringView(path).split(u'\\')) {
        if (name.size() > MaxNameLength) return PathLength::NameTooLong;
    }
    return path.size() >= MAX_PATH ? PathLength::PathTooLong : PathLength::Fits;
}
