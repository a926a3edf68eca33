#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <map>
#include <memory>
#include <optional>

#include "platform/system/FileError.h"

// One file's bytes: those written, which the running system shows and which outlive a
// killed process, and those flushed, which alone outlive a power cut.
struct MemoryInode {
    quint64 number = 0;
    QByteArray written;
    QByteArray flushed;
    // The open file that holds the file's lock, if one does.
    const void* lockHolder = nullptr;
};

// What a power cut leaves of the bytes written to a file since its last flush.
enum class Tear {
    // Nothing.
    None,
    // The first half of them, rounded down, and at least one byte: a write cut short.
    LastWrite,
};

// Folders of files in memory, each with its entries as they stand and as they were
// last put on the disk. A path is split at its last slash into a folder and a name.
// Unguarded: MemoryFileSystem takes its own lock around every use.
class MemoryDisk {
public:
    MemoryDisk() = default;
    // A copy would share its files with the original: afterKill makes one of its own.
    MemoryDisk(const MemoryDisk&) = delete;
    MemoryDisk& operator=(const MemoryDisk&) = delete;
    MemoryDisk(MemoryDisk&&) = default;
    MemoryDisk& operator=(MemoryDisk&&) = default;

    // The file that the path names now; null when none.
    [[nodiscard]] std::shared_ptr<MemoryInode> find(const QString& path) const;
    // A new empty file at the path, failing with AlreadyExists where the name is taken
    // and with FolderMissing where the folder was never made.
    [[nodiscard]] FileError create(const QString& path, std::shared_ptr<MemoryInode>& inode);
    // Takes the name from whatever file it names now, as unlink does.
    [[nodiscard]] FileError remove(const QString& path);
    // Never over another file: AlreadyExists where the new name is taken.
    [[nodiscard]] FileError rename(const QString& from, const QString& to);
    // Puts all of the folder's entries as they stand on the disk.
    [[nodiscard]] FileError flushFolder(const QString& folder);
    // Puts the file's entries in the folder of the path on the disk as they stand: its
    // names there, and no name that it has lost since.
    void flushEntriesOf(const QString& path, const MemoryInode& inode);
    // Makes the folder and those above it, durable at once.
    void makeFolder(const QString& folder);
    // The names of the files in the folder that end with the suffix, sorted.
    [[nodiscard]] QStringList namesIn(const QString& folder, const QString& suffix) const;

    // A file with these bytes on the disk, in place of any file at the path; its folder
    // is made.
    void put(const QString& path, const QByteArray& bytes);
    // The paths of all files, sorted.
    [[nodiscard]] QStringList paths() const;

    // What the next start finds after the process was killed: all that was written, with
    // what is on the disk still apart from it. No file is locked.
    [[nodiscard]] MemoryDisk afterKill() const;
    // What the next start finds after a power cut: only the entries and bytes that were
    // on the disk, and a write cut short where the tear says so.
    [[nodiscard]] MemoryDisk afterPowerCut(Tear tear) const;

private:
    using Entries = std::map<QString, std::shared_ptr<MemoryInode>>;
    struct Folder {
        Entries current;
        Entries durable;
    };

    Folder* folderOf(const QString& folder);
    const Folder* folderOf(const QString& folder) const;
    // A power cut's copy when it has a tear, else a kill's.
    MemoryDisk restarted(std::optional<Tear> powerCut) const;

    std::map<QString, Folder> m_folders;
    quint64 m_lastNumber = 0;
};
