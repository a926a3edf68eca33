#include <langinfo.h>

#include "TerminalText.h"

// The locale's character set, as the application object set the locale up from the
// environment.
QByteArray terminalText(const QString& text) {
    return textInEncoding(text, QByteArray(::nl_langinfo(CODESET)));
}
