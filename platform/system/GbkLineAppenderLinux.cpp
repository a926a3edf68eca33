#include <QStringEncoder>
#include <csignal>

#include "GbkLineAppender.h"

QByteArray encodeGbkLines(const QStringList& lines, bool* encodable) {
    QStringEncoder encoder("GBK");
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    const bool ok = encoder.isValid() && !encoder.hasError();
    if (encodable) *encodable = ok;
    return ok ? bytes : QByteArray();
}

void ignoreFileSizeLimitSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}
