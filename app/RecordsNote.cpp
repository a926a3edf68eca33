#include "RecordsNote.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <algorithm>

namespace {

// One note's words around the place, and how wide it may grow, in pixels: `Label19`
// to 8 pixels short of the main window's right edge, `Label27` to 8 pixels short of the
// right edge of its frame `Frame1`.
struct Wording {
    QString before;      // up to the place
    QString afterFile;   // after the file's name
    QString afterPlace;  // after the documents folder's place, which names no file
    int room;
};

const Wording MainWindowWording{QStringLiteral("本软件单次只显示10组数据，满后自动保存至"),
                                QStringLiteral("文件里"), QString(), 664};
const Wording BigScreenWording{QStringLiteral("记录满后自动保存至"), QStringLiteral("依次循环保存"),
                               QStringLiteral("依次循环保存"), 593};

bool samePlace(const QString& folder, const QString& other) {
    return QDir::cleanPath(folder) == QDir::cleanPath(other);
}

// The note of a file in a folder (empty for the program's own). Where the whole does not
// fit, the name keeps its width as far as the folder leaves room for it, and at least half
// of what the words leave; the folder takes the rest. Each is shortened in its middle,
// which keeps the drive or the first folders and the file's extension in sight.
QString noteWithFile(const Wording& wording, const QString& folder, const QString& name,
                     const QFontMetrics& metrics) {
    const auto compose = [&](const QString& shownFolder, const QString& shownName) {
        const QString place = folder.isEmpty() ? QStringLiteral("软件目录下")
                                               : QStringLiteral("“%1”下").arg(shownFolder);
        return wording.before + place + QStringLiteral("的“%1”").arg(shownName) + wording.afterFile;
    };
    if (const QString whole = compose(folder, name);
        metrics.horizontalAdvance(whole) <= wording.room) {
        return whole;
    }
    const int free = wording.room - metrics.horizontalAdvance(compose({}, {}));
    const int folderWidth = metrics.horizontalAdvance(folder);
    const int nameWidth =
        std::min(metrics.horizontalAdvance(name), std::max(free - folderWidth, free / 2));
    const QString shownName = metrics.elidedText(name, Qt::ElideMiddle, nameWidth);
    const QString shownFolder =
        metrics.elidedText(folder, Qt::ElideMiddle, free - metrics.horizontalAdvance(shownName));
    return compose(shownFolder, shownName);
}

// The records go to the program's folder in the documents folder, named as the help names
// it. The file there always has the one name, and the main window has no room for both.
QString noteInDocuments(const Wording& wording) {
    return wording.before + QStringLiteral("文档文件夹里的“%1”中").arg(DocumentsFolderName) +
           wording.afterPlace;
}

QString note(const Wording& wording, const RecordFileLocation& location,
             const QString& programDirectory, const QFontMetrics& metrics) {
    // The rule makes a folder only for the program's place in the documents folder.
    if (!location.folderToCreate.isEmpty()) return noteInDocuments(wording);
    const QFileInfo file(location.path);
    const QString folder = samePlace(file.absolutePath(), programDirectory)
                               ? QString()
                               : QDir::toNativeSeparators(file.absolutePath());
    return noteWithFile(wording, folder, file.fileName(), metrics);
}

}  // namespace

RecordsNotes recordsNotes(const RecordFileLocation& location, const QString& programDirectory,
                          const QFontMetrics& metrics) {
    return {note(MainWindowWording, location, programDirectory, metrics),
            note(BigScreenWording, location, programDirectory, metrics)};
}
