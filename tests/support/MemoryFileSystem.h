#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <memory>

#include "platform/system/AppendFileSystem.h"
#include "tests/support/MemoryDisk.h"

// Files in memory for tests of what a crash leaves behind: any number of files in any
// number of folders, safe to use from several threads at once, failing on demand, and
// copied as the next start would find them after a kill or a power cut at any step.
//
// Every call of AppendFileSystem and AppendFile is one step, failed or not, except
// pause, which waits for nothing here. Closing a file, and the test's own calls below,
// are none. Folders must be made (makeFolder, put) before files are made in them. Files
// keep working after the file system that opened them has ended.
class MemoryFileSystem final : public AppendFileSystem {
public:
    MemoryFileSystem();
    ~MemoryFileSystem() override;
    MemoryFileSystem(const MemoryFileSystem&) = delete;
    MemoryFileSystem& operator=(const MemoryFileSystem&) = delete;

    // A file opened here reads and writes the file the path named when it was opened,
    // and checks or removes the entry at that path, as a file opened on Linux does.
    // Writes go to the file's real end, whatever end they are given.
    [[nodiscard]] AppendOpening createNew(const QString& path) override;
    [[nodiscard]] AppendOpening openExisting(const QString& path) override;
    // Returns at once.
    [[nodiscard]] FileError pause(std::chrono::milliseconds duration) override;
    [[nodiscard]] FileError rename(const QString& from, const QString& to) override;
    [[nodiscard]] FileError flushFolder(const QString& folder) override;
    [[nodiscard]] FileError makeFolder(const QString& folder) override;
    [[nodiscard]] QStringList namesIn(const QString& folder, const QString& suffix) override;

    // Faults. A file meets those of the path it was opened at; a copy made by afterKill
    // or afterPowerCut has none.
    // tryLock gives NoLocks, as on a network share without its lock service.
    void setNoLocks();
    // openExisting of the file fails with NoWritePermission.
    void refuseOpening(const QString& path);
    // Writes add at most `room` bytes more; a write that does not fit writes what does
    // and then fails with DiskFull.
    void limitWrites(const QString& path, qint64 room);
    // flush fails with InputOutput and puts nothing on the disk.
    void failFlushes(const QString& path);

    // From the step after the given number of steps on, every call fails with
    // InputOutput and changes nothing, whichever thread makes it: the process has died
    // there. A number already reached stops at once.
    void stopAfter(int steps);
    // The steps taken since this file system was made; calls refused after the stop are
    // not counted.
    [[nodiscard]] int steps() const;

    // What the next start finds after the process was killed: all that was written, with
    // what is on the disk still told apart, so that a power cut may follow. No file is
    // locked.
    [[nodiscard]] std::unique_ptr<MemoryFileSystem> afterKill() const;
    // What the next start finds after a power cut: only the folders' entries and the
    // bytes that were on the disk, and a write cut short with Tear::LastWrite.
    [[nodiscard]] std::unique_ptr<MemoryFileSystem> afterPowerCut(Tear tear) const;

    // The file's bytes as written, empty for an empty file; null when no file is there.
    [[nodiscard]] QByteArray contents(const QString& path) const;
    // A file with these bytes on the disk, in place of any file at the path; its folder
    // is made.
    void put(const QString& path, const QByteArray& bytes);
    // The paths of all files, sorted.
    [[nodiscard]] QStringList paths() const;

private:
    struct State;
    class File;

    explicit MemoryFileSystem(MemoryDisk disk);

    std::shared_ptr<State> m_state;
};
