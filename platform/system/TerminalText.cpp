#include "TerminalText.h"

#include <QStringEncoder>

QByteArray textInEncoding(const QString& text, const QByteArray& encoding) {
    QStringEncoder encoder(encoding.constData());
    if (!encoder.isValid()) return text.toUtf8();
    QByteArray encoded = encoder.encode(text);
    return encoder.hasError() ? text.toUtf8() : encoded;
}
