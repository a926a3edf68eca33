#pragma once

#include "LineAppender.h"

// Appends CR LF lines in code page 936 (GBK) on every system, whatever the locale, since
// the record file's format is fixed to those bytes. All lines of one call go out in one
// write and are flushed to the disk before success is reported; a failure part-way
// removes what the call had added, so the file never holds half a block.
class GbkLineAppender final : public LineAppender {
public:
    [[nodiscard]] AppendResult appendLines(const QString& path, const QStringList& lines) override;
};

// The bytes that appendLines writes for these lines; empty when a line cannot be written
// in code page 936.
[[nodiscard]] QByteArray encodeGbkLines(const QStringList& lines, bool* encodable = nullptr);
