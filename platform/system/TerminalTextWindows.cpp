#include "TerminalText.h"

// The console shows the ANSI code page (936 on a Chinese Windows), which Qt uses for the
// local 8-bit encoding there.
QByteArray terminalText(const QString& text) { return text.toLocal8Bit(); }
