#include "MemoryFileSystem.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

namespace {

// What every call meets once the process has died there.
constexpr FileError Dead{FileErrorReason::InputOutput};

// All files here are on one device.
constexpr quint64 Device = 1;

}  // namespace

// The files, the steps and the faults, shared with the open files, which may outlive the
// file system; one lock guards all of it.
struct MemoryFileSystem::State {
    explicit State(MemoryDisk files) : disk(std::move(files)) {}

    bool stopped() const { return steps >= stopAt; }
    // Counts a step; false, counting none, once the process has died.
    bool step() {
        if (stopped()) return false;
        ++steps;
        return true;
    }

    std::mutex mutex;
    MemoryDisk disk;
    int steps = 0;
    int stopAt = std::numeric_limits<int>::max();
    bool noLocks = false;
    QSet<QString> refused;
    QHash<QString, qint64> writeRoom;
    QSet<QString> failingFlushes;
};

// A file as opened at a path: it keeps that file while the path is renamed or comes to
// name another.
class MemoryFileSystem::File final : public AppendFile {
public:
    File(std::shared_ptr<State> state, QString path, std::shared_ptr<MemoryInode> inode)
        : m_state(std::move(state)), m_path(std::move(path)), m_inode(std::move(inode)) {}

    // Closing gives up the lock, even after the process has died, as the system does.
    ~File() override {
        const std::scoped_lock lock(m_state->mutex);
        if (m_inode->lockHolder == this) m_inode->lockHolder = nullptr;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Taking a lock that this file holds already succeeds, as for a lock of an open file
    // description.
    LockAttempt tryLock() override {
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return {LockAttempt::Result::Failed, Dead};
        if (m_state->noLocks) return {LockAttempt::Result::NoLocks};
        if (m_inode->lockHolder && m_inode->lockHolder != this) {
            return {LockAttempt::Result::HeldElsewhere};
        }
        m_inode->lockHolder = this;
        return {LockAttempt::Result::Taken};
    }

    FileError stillAtPath(bool& atPath) override {
        atPath = false;
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        atPath = m_state->disk.find(m_path) == m_inode;
        return {};
    }

    FileError readIdentity(FileIdentity& identity) override {
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        identity = {Device, m_inode->number};
        return {};
    }

    FileError readSize(qint64& size) override {
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        size = m_inode->written.size();
        return {};
    }

    FileError readEnding(qint64 end, qint64 count, QByteArray& ending) override {
        ending.clear();
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        const qint64 stop = std::clamp<qint64>(end, 0, m_inode->written.size());
        const qint64 start = std::clamp<qint64>(end - count, 0, stop);
        ending = m_inode->written.mid(start, stop - start);
        return {};
    }

    FileError flushFolderEntry() override {
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        m_state->disk.flushEntriesOf(m_path, *m_inode);
        return {};
    }

    // At the file's real end, as with a file opened for appending on Linux.
    FileError writeAtEnd(const QByteArray& bytes, qint64 /*end*/) override {
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        const auto room = m_state->writeRoom.find(m_path);
        if (room == m_state->writeRoom.end()) {
            m_inode->written += bytes;
            return {};
        }
        const qint64 fits = std::min<qint64>(*room, bytes.size());
        m_inode->written += bytes.left(fits);
        *room -= fits;
        return fits < bytes.size() ? FileError{FileErrorReason::DiskFull} : FileError{};
    }

    FileError flush() override {
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        if (m_state->failingFlushes.contains(m_path)) return {FileErrorReason::InputOutput};
        m_inode->flushed = m_inode->written;
        return {};
    }

    // A file made longer is filled with zeros, as the systems do.
    FileError truncate(qint64 size) override {
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        if (size < 0) return {FileErrorReason::NotSupported};
        QByteArray& written = m_inode->written;
        if (size <= written.size()) {
            written.truncate(size);
        } else {
            written.append(QByteArray(size - written.size(), '\0'));
        }
        return {};
    }

    FileError remove() override {
        const std::scoped_lock lock(m_state->mutex);
        if (!m_state->step()) return Dead;
        return m_state->disk.remove(m_path);
    }

private:
    const std::shared_ptr<State> m_state;
    const QString m_path;
    const std::shared_ptr<MemoryInode> m_inode;
};

MemoryFileSystem::MemoryFileSystem() : MemoryFileSystem(MemoryDisk()) {}

MemoryFileSystem::MemoryFileSystem(MemoryDisk disk)
    : m_state(std::make_shared<State>(std::move(disk))) {}

MemoryFileSystem::~MemoryFileSystem() = default;

AppendOpening MemoryFileSystem::createNew(const QString& path) {
    const std::scoped_lock lock(m_state->mutex);
    if (!m_state->step()) return {nullptr, Dead};
    std::shared_ptr<MemoryInode> inode;
    if (const FileError error = m_state->disk.create(path, inode)) return {nullptr, error};
    return {std::make_unique<File>(m_state, QDir::cleanPath(path), std::move(inode)), {}};
}

AppendOpening MemoryFileSystem::openExisting(const QString& path) {
    const std::scoped_lock lock(m_state->mutex);
    if (!m_state->step()) return {nullptr, Dead};
    std::shared_ptr<MemoryInode> inode = m_state->disk.find(path);
    if (!inode) return {};
    const QString clean = QDir::cleanPath(path);
    if (m_state->refused.contains(clean)) return {nullptr, {FileErrorReason::NoWritePermission}};
    return {std::make_unique<File>(m_state, clean, std::move(inode)), {}};
}

FileError MemoryFileSystem::pause(std::chrono::milliseconds /*duration*/) {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->stopped() ? Dead : FileError{};
}

FileError MemoryFileSystem::rename(const QString& from, const QString& to) {
    const std::scoped_lock lock(m_state->mutex);
    if (!m_state->step()) return Dead;
    return m_state->disk.rename(from, to);
}

FileError MemoryFileSystem::flushFolder(const QString& folder) {
    const std::scoped_lock lock(m_state->mutex);
    if (!m_state->step()) return Dead;
    return m_state->disk.flushFolder(folder);
}

FileError MemoryFileSystem::makeFolder(const QString& folder) {
    const std::scoped_lock lock(m_state->mutex);
    if (!m_state->step()) return Dead;
    m_state->disk.makeFolder(folder);
    return {};
}

// A process that has died lists nothing.
QStringList MemoryFileSystem::namesIn(const QString& folder, const QString& suffix) {
    const std::scoped_lock lock(m_state->mutex);
    if (!m_state->step()) return {};
    return m_state->disk.namesIn(folder, suffix);
}

void MemoryFileSystem::setNoLocks() {
    const std::scoped_lock lock(m_state->mutex);
    m_state->noLocks = true;
}

void MemoryFileSystem::refuseOpening(const QString& path) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->refused.insert(QDir::cleanPath(path));
}

void MemoryFileSystem::limitWrites(const QString& path, qint64 room) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->writeRoom.insert(QDir::cleanPath(path), room);
}

void MemoryFileSystem::failFlushes(const QString& path) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->failingFlushes.insert(QDir::cleanPath(path));
}

void MemoryFileSystem::stopAfter(int steps) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->stopAt = steps;
}

int MemoryFileSystem::steps() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->steps;
}

std::unique_ptr<MemoryFileSystem> MemoryFileSystem::afterKill() const {
    const std::scoped_lock lock(m_state->mutex);
    return std::unique_ptr<MemoryFileSystem>(new MemoryFileSystem(m_state->disk.afterKill()));
}

std::unique_ptr<MemoryFileSystem> MemoryFileSystem::afterPowerCut(Tear tear) const {
    const std::scoped_lock lock(m_state->mutex);
    return std::unique_ptr<MemoryFileSystem>(
        new MemoryFileSystem(m_state->disk.afterPowerCut(tear)));
}

QByteArray MemoryFileSystem::contents(const QString& path) const {
    const std::scoped_lock lock(m_state->mutex);
    const std::shared_ptr<MemoryInode> inode = m_state->disk.find(path);
    if (!inode) return {};
    // An empty file's bytes are empty, not null as for no file at all.
    return inode->written.isNull() ? QByteArray("") : inode->written;
}

void MemoryFileSystem::put(const QString& path, const QByteArray& bytes) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->disk.put(path, bytes);
}

QStringList MemoryFileSystem::paths() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->disk.paths();
}
