#pragma once

#include <QString>
#include <QStringList>

// The outcome of appending to a text file; reason says why it failed, in words a user
// can act on.
struct AppendResult {
    bool ok = false;
    QString reason;
};

// Appends whole lines to a text file, creating the file when it is missing.
class LineAppender {
public:
    virtual ~LineAppender() = default;
    [[nodiscard]] virtual AppendResult appendLines(const QString& path,
                                                   const QStringList& lines) = 0;
};
