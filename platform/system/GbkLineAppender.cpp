#include "GbkLineAppender.h"

#include "AppendFileSystem.h"
#include "WholeAppend.h"

GbkLineAppender::GbkLineAppender()
    : m_systemFiles(systemAppendFileSystem()), m_files(*m_systemFiles) {}

GbkLineAppender::GbkLineAppender(AppendFileSystem& files) : m_files(files) {}

GbkLineAppender::~GbkLineAppender() = default;

FileError GbkLineAppender::appendLines(const QString& path, const QStringList& lines,
                                       AppendWitness* witness) {
    bool encodable = false;
    const QByteArray bytes = encodeGbkLines(lines, &encodable);
    if (!encodable) return {FileErrorReason::NotEncodable};
    return appendWhole(m_files, path, bytes, witness);
}

FileError GbkLineAppender::appendLinesAfterTail(
    const QString& path, qint64 tailSize,
    const std::function<QStringList(const QByteArray& tail)>& linesFor, AppendWitness* witness) {
    bool encodable = true;
    const FileError error = appendWholeAfterTail(
        m_files, path, tailSize,
        [&](const QByteArray& tail) { return encodeGbkLines(linesFor(tail), &encodable); },
        witness);
    if (!encodable) return {FileErrorReason::NotEncodable};
    return error;
}
