#include <QFile>
#include <climits>

#include "PathLength.h"

// The kernel refuses a name of more than NAME_MAX bytes and a path of PATH_MAX bytes or
// more (PATH_MAX counts the closing zero), in the bytes that the program hands it: the
// file system's encoding.
PathLength judgePathLength(const QString& absolutePath) {
    const QByteArray path = QFile::encodeName(absolutePath);
    for (const QByteArray& name : path.split('/')) {
        if (name.size() > NAME_MAX) return PathLength::NameTooLong;
    }
    return path.size() >= PATH_MAX ? PathLength::PathTooLong : PathLength::Fits;
}
