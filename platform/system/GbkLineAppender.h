#pragma once

#include <functional>
#include <memory>

#include "AppendFileSystem.h"
#include "LineAppender.h"

// Appends CR LF lines in code page 936 (GBK) on every system, whatever the locale, since
// the record file's format is fixed to those bytes. All lines of one call go out in one
// write and are flushed to the disk before success is reported; a failure part-way
// removes what the call had added, so the file never holds half a block. Copies of the
// program that save to one file take turns under an advisory lock, so that one copy's
// failure never removes what another has saved.
class GbkLineAppender final : public LineAppender {
public:
    // Over this system's files.
    GbkLineAppender();
    // Over the given files, which outlive the appender.
    explicit GbkLineAppender(AppendFileSystem& files);
    ~GbkLineAppender() override;
    GbkLineAppender(const GbkLineAppender&) = delete;
    GbkLineAppender& operator=(const GbkLineAppender&) = delete;

    using LineAppender::appendLines;
    [[nodiscard]] FileError appendLines(const QString& path, const QStringList& lines,
                                        AppendWitness* witness) override;
    // Appends the lines that `linesFor` gives for the file's last `tailSize` bytes, read
    // under the same lock; none when it gives none.
    [[nodiscard]] FileError appendLinesAfterTail(
        const QString& path, qint64 tailSize,
        const std::function<QStringList(const QByteArray& tail)>& linesFor, AppendWitness* witness);
    AppendFileSystem& files() { return m_files; }

private:
    std::unique_ptr<AppendFileSystem> m_systemFiles;
    AppendFileSystem& m_files;
};

// The bytes that appendLines writes for these lines; empty when a line cannot be written
// in code page 936.
[[nodiscard]] QByteArray encodeGbkLines(const QStringList& lines, bool* encodable = nullptr);

// Lets a write past the process's file-size limit (ulimit -f on Linux) fail with EFBIG,
// which appendLines takes back and reports, where the system would otherwise end the
// process with SIGXFSZ and leave half a block behind; Windows has no such signal. Called
// once at the start of the program.
void ignoreFileSizeLimitSignal();
