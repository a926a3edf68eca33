#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <memory>

#include "FileError.h"

// Which file a path named when it was opened: the device and the inode on Linux, the
// volume and the file ID on Windows. A file keeps it while it is renamed or replaced at
// its path, so a later look at the path tells whether it still names the same file.
struct FileIdentity {
    quint64 device = 0;
    quint64 file = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// What one try at locking a whole file came to.
struct LockAttempt {
    enum class Result {
        Taken,
        // Another copy of the program holds it; a later try may succeed.
        HeldElsewhere,
        // The file system has no locks, as a network share without its lock service.
        NoLocks,
        Failed,
    };
    Result result = Result::Failed;
    FileError error{};  // why it failed
};

// A file opened for an append, in the steps that each system takes its own way; the
// append made of them, and what it takes back on a failure, is written once
// (appendWhole). Ending the object closes the file and gives up its lock.
class AppendFile {
public:
    virtual ~AppendFile() = default;

    // Takes the lock at once if no other copy holds it.
    [[nodiscard]] virtual LockAttempt tryLock() = 0;
    // Whether the path still names this file, not one that replaced it or nothing. A path
    // that names nothing is an answer, not an error.
    [[nodiscard]] virtual FileError stillAtPath(bool& atPath) = 0;
    [[nodiscard]] virtual FileError readIdentity(FileIdentity& identity) = 0;
    [[nodiscard]] virtual FileError readSize(qint64& size) = 0;
    // The `count` bytes just before `end`, fewer where the file starts: two tell whether
    // the file's last line is ended. None from a file that this copy may write but not
    // read.
    [[nodiscard]] virtual FileError readEnding(qint64 end, qint64 count, QByteArray& ending) = 0;
    // Puts a new file's entry in its folder on the disk.
    [[nodiscard]] virtual FileError flushFolderEntry() = 0;
    // Writes all the bytes at the file's end, which is at `end` while the lock is held.
    [[nodiscard]] virtual FileError writeAtEnd(const QByteArray& bytes, qint64 end) = 0;
    // Puts what was written on the disk.
    [[nodiscard]] virtual FileError flush() = 0;
    [[nodiscard]] virtual FileError truncate(qint64 size) = 0;
    // Removes the file from its folder; only for a file that this save created.
    [[nodiscard]] virtual FileError remove() = 0;
};

// Whether the path surely still names the file. A path that cannot be checked counts as
// one that names another file: opening it again tells more.
[[nodiscard]] inline bool surelyStillAtPath(AppendFile& file) {
    bool atPath = false;
    if (file.stillAtPath(atPath)) return false;
    return atPath;
}

// A file, or why there is none; neither when the file went away while it was opened.
struct AppendOpening {
    std::unique_ptr<AppendFile> file;
    FileError error;
};

// Opens files for appending: only regular files, never devices, pipes or folders, and
// without waiting for a reader or a driver.
class AppendFileSystem {
public:
    virtual ~AppendFileSystem() = default;

    // Creates the file, failing with AlreadyExists when there is one.
    [[nodiscard]] virtual AppendOpening createNew(const QString& path) = 0;
    [[nodiscard]] virtual AppendOpening openExisting(const QString& path) = 0;
    // Waits between two tries at a lock; a termination signal may end the wait early.
    [[nodiscard]] virtual FileError pause(std::chrono::milliseconds duration) = 0;
    // Gives a file another name in the same folder, failing with AlreadyExists where that
    // name is taken: nothing is ever renamed over another file. A file that is open, and
    // its lock, keep their new name.
    [[nodiscard]] virtual FileError rename(const QString& from, const QString& to) = 0;
    // Puts the folder's entries, files made, renamed and removed, on the disk.
    [[nodiscard]] virtual FileError flushFolder(const QString& folder) = 0;
    // Makes the folder and those above it; FolderNotMade when it cannot, as the systems
    // do not say why.
    [[nodiscard]] virtual FileError makeFolder(const QString& folder);
    // The names of the files in the folder that end with the suffix, sorted.
    [[nodiscard]] virtual QStringList namesIn(const QString& folder, const QString& suffix);
};

// This system's files. One implementation per system.
[[nodiscard]] std::unique_ptr<AppendFileSystem> systemAppendFileSystem();
