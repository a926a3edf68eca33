#include "GbkLineAppender.h"

#include "AppendFileSystem.h"
#include "FileErrorText.h"
#include "WholeAppend.h"

AppendResult GbkLineAppender::appendLines(const QString& path, const QStringList& lines) {
    bool encodable = false;
    const QByteArray bytes = encodeGbkLines(lines, &encodable);
    if (!encodable) return {false, fileErrorText({FileErrorReason::NotEncodable})};
    return appendWhole(*systemAppendFileSystem(), path, bytes);
}
