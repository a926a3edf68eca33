#pragma once

#include <QString>
#include <QStringList>

#include "AppendWitness.h"
#include "FileError.h"

// Appends whole lines to a text file, creating the file when it is missing.
class LineAppender {
public:
    virtual ~LineAppender() = default;
    // The witness, when there is one, is told of the append's steps.
    [[nodiscard]] virtual FileError appendLines(const QString& path, const QStringList& lines,
                                                AppendWitness* witness) = 0;
    [[nodiscard]] FileError appendLines(const QString& path, const QStringList& lines) {
        return appendLines(path, lines, nullptr);
    }
};
