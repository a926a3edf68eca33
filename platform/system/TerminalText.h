#pragma once

#include <QByteArray>
#include <QString>

// Text for the terminal that the program's answers on the command line go to, in the
// encoding of the user's locale where that encoding holds all of it (a GBK or GB18030
// terminal shows UTF-8 as garbage), and in UTF-8 otherwise, as under the C locale, whose
// ASCII holds no Chinese. One implementation per system of where the encoding comes from.
[[nodiscard]] QByteArray terminalText(const QString& text);

// The text in the named encoding, or in UTF-8 where that encoding cannot hold it all.
[[nodiscard]] QByteArray textInEncoding(const QString& text, const QByteArray& encoding);
