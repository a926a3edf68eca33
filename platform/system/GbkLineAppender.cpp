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

AppendResult GbkLineAppender::appendLinesAfterTail(
    const QString& path, qint64 tailSize,
    const std::function<QStringList(const QByteArray& tail)>& linesFor) {
    bool encodable = true;
    const AppendResult appended = appendWholeAfterTail(
        *systemAppendFileSystem(), path, tailSize,
        [&](const QByteArray& tail) { return encodeGbkLines(linesFor(tail), &encodable); });
    if (!encodable) return {false, fileErrorText({FileErrorReason::NotEncodable})};
    return appended;
}
