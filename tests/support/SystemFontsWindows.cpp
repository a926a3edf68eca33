#include <QFile>
#include <QStandardPaths>
#include <QtGlobal>

#include "SystemFonts.h"

// On Windows the offscreen platform reads font files from one folder (QT_QPA_FONTDIR, or
// a "fonts" folder beside Qt's libraries) instead of asking the system, and without any
// it draws every character as the same empty box. The system's own font folder holds the
// fonts that the program's windows get; a run that sets the variable keeps its choice.
void offerSystemFontsOffscreen() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
    qputenv("QT_QPA_FONTDIR", QFile::encodeName(folder));
}
