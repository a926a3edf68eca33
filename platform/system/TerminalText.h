#pragma once

#include <QByteArray>
#include <QString>

// Text for the terminal that shows the program's answers on the command line. It is in
// the encoding of the user's locale where that encoding can hold all of it, since a GBK
// or GB18030 terminal shows UTF-8 as garbage. Otherwise it is UTF-8; the C locale's ASCII,
// for one, holds no Chinese. Each system has its own file for where the encoding comes
// from.
[[nodiscard]] QByteArray terminalText(const QString& text);

// The text in the named encoding, or in UTF-8 where that encoding cannot hold it all.
[[nodiscard]] QByteArray textInEncoding(const QString& text, const QByteArray& encoding);
