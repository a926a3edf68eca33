#pragma once

#include <QString>

#include "platform/system/RecordFileLocation.h"

class QFontMetrics;

// The notes that tell where the records go: `Label19` of the main window and `Label27` of
// the big screen.
struct RecordsNotes {
    QString mainWindow;
    QString bigScreen;
};

// The layouts' notes say the program's folder, and keep their words while the record file
// is there. Otherwise they say where it is: the program's folder in the documents folder,
// or the folder of a file chosen on the command line, and the file's own name. A folder
// or a name too long for a note's room in the window is shortened in its middle, as the
// notes' font (`metrics`) measures it.
[[nodiscard]] RecordsNotes recordsNotes(const RecordFileLocation& location,
                                        const QString& programDirectory,
                                        const QFontMetrics& metrics);
