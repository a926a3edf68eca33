#include <windows.h>

#include "GbkLineAppender.h"

// Code page 936 straight from Windows: a Qt built for Windows has no GBK codec of its own.
// A character that code page 936 lacks would be written as "?", so any use of the default
// character makes the lines unwritable, as a closest match ("best fit") would.
QByteArray encodeGbkLines(const QStringList& lines, bool* encodable) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    bool ok = true;
    QByteArray bytes;
    if (!text.isEmpty()) {
        const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
        const auto length = static_cast<int>(text.size());
        constexpr UINT CodePage = 936;
        BOOL usedDefault = FALSE;
        const int size = WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr,
                                             0, nullptr, &usedDefault);
        bytes.resize(size);
        ok = size > 0 && !usedDefault &&
             WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size,
                                 nullptr, &usedDefault) == size &&
             !usedDefault;
    }
    if (encodable) *encodable = ok;
    return ok ? bytes : QByteArray();
}

// Windows has no file-size limit signal: a write past a file system's limit fails with
// an error like any other.
void ignoreFileSizeLimitSignal() {}
