#pragma once

#include <QByteArray>
#include <QString>

#include "AppendFileSystem.h"
#include "FileError.h"

// What is about to be appended to a file, and where: enough for a later look at the file
// to tell whether the append reached it, whole, torn or not at all.
struct AppendIntent {
    QString path;
    FileIdentity identity;
    qint64 offset = 0;  // the file's length before the append, read under its lock
    QByteArray bytes;   // exactly what goes at the offset
};

// Told of an append's steps, so that a journal holds what is about to be written before
// it is written, and how the append ended.
class AppendWitness {
public:
    enum class Ending {
        Written,    // on the disk
        TakenBack,  // failed, and what it wrote was cut off again
        Unsure,     // failed, and what it wrote may still be there
    };

    virtual ~AppendWitness() = default;
    // With the file's lock held, before the bytes are written; an error stops the append,
    // which then writes nothing.
    [[nodiscard]] virtual FileError beforeAppend(const AppendIntent& intent) = 0;
    virtual void afterAppend(Ending ending) = 0;
};
