#include "GbkLineAppender.h"

#include "AppendFileSystem.h"
#include "WholeAppend.h"

FileError GbkLineAppender::appendLines(const QString& path, const QStringList& lines) {
    bool encodable = false;
    const QByteArray bytes = encodeGbkLines(lines, &encodable);
    if (!encodable) return {FileErrorReason::NotEncodable};
    return appendWhole(*systemAppendFileSystem(), path, bytes);
}

FileError GbkLineAppender::appendLinesAfterTail(
    const QString& path, qint64 tailSize,
    const std::function<QStringList(const QByteArray& tail)>& linesFor) {
    bool encodable = true;
    const FileError error = appendWholeAfterTail(
        *systemAppendFileSystem(), path, tailSize,
        [&](const QByteArray& tail) { return encodeGbkLines(linesFor(tail), &encodable); });
    if (!encodable) return {FileErrorReason::NotEncodable};
    return error;
}
