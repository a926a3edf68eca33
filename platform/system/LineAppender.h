#pragma once

#include <QString>
#include <QStringList>

#include "FileError.h"

// Appends whole lines to a text file, creating the file when it is missing.
class LineAppender {
public:
    virtual ~LineAppender() = default;
    [[nodiscard]] virtual FileError appendLines(const QString& path, const QStringList& lines) = 0;
};
