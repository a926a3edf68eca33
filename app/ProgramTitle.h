#pragma once

#include <QString>

// The program's name as its user reads it: the title of the main window and of its
// messages, and the first words of the answers on the command line.
inline const QString ProgramTitle = QStringLiteral("Torvane专业计时器秒表");
