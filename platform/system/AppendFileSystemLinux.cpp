#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <utility>

#include "AppendFileSystem.h"
#include "EndSignal.h"

namespace {

// That flush is best effort where the folder cannot be opened for it (one that may be
// written but not read, mode 0300) or its file system has no such flush: the journalling
// file systems commit a new file's entry with the file's own flush anyway. A flush that
// fails outright is a failure like any other.
FileError flushFolderAt(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (error == EINVAL || error == EOPNOTSUPP) error = 0;
    ::close(fd);
    return error == 0 ? FileError{} : systemFileError(error);
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The record file, opened for appending: every write lands at its end.
class LinuxAppendFile final : public AppendFile {
public:
    LinuxAppendFile(QByteArray path, int fd, bool readable)
        : m_path(std::move(path)), m_fd(fd), m_readable(readable) {}
    ~LinuxAppendFile() override { ::close(m_fd); }
    LinuxAppendFile(const LinuxAppendFile&) = delete;
    LinuxAppendFile& operator=(const LinuxAppendFile&) = delete;

    // Only a regular file takes appended lines; anything else (a named pipe, a device, a
    // socket) is refused. Writes then wait for the disk as they should.
    FileError acceptRegularFile() {
        struct stat status {};
        if (::fstat(m_fd, &status) != 0) return systemFileError(errno);
        if (!S_ISREG(status.st_mode)) return {FileErrorReason::NotARegularFile};
        if (const int flags = ::fcntl(m_fd, F_GETFL);
            flags < 0 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            return systemFileError(errno);
        }
        return {};
    }

    // An open file description's lock, which closing the file gives up. Where the file
    // system has no locks (ENOLCK) the save goes on alone.
    LockAttempt tryLock() override {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(m_fd, F_OFD_SETLK, &whole) == 0) return {LockAttempt::Result::Taken};
        if (errno == ENOLCK) return {LockAttempt::Result::NoLocks};
        if (errno == EAGAIN || errno == EACCES) return {LockAttempt::Result::HeldElsewhere};
        return {LockAttempt::Result::Failed, systemFileError(errno)};
    }

    // A path that leads nowhere names no file; any other failure to look it up is an
    // error.
    FileError stillAtPath(bool& atPath) override {
        atPath = false;
        struct stat opened {};
        if (::fstat(m_fd, &opened) != 0) return systemFileError(errno);
        struct stat named {};
        if (::stat(m_path.constData(), &named) != 0) {
            return errno == ENOENT || errno == ENOTDIR ? FileError{} : systemFileError(errno);
        }
        atPath = sameFile(opened, named);
        return {};
    }

    FileError readIdentity(FileIdentity& identity) override {
        struct stat status {};
        if (::fstat(m_fd, &status) != 0) return systemFileError(errno);
        identity = {static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino)};
        return {};
    }

    FileError readSize(qint64& size) override {
        struct stat status {};
        if (::fstat(m_fd, &status) != 0) return systemFileError(errno);
        size = status.st_size;
        return {};
    }

    // A short read goes on from where it stopped.
    FileError readEnding(qint64 end, qint64 count, QByteArray& ending) override {
        ending.clear();
        if (!m_readable) return {};
        const qint64 start = std::max<qint64>(end - count, 0);
        ending.resize(end - start);
        qint64 done = 0;
        while (done < ending.size()) {
            const ssize_t read =
                ::pread(m_fd, ending.data() + done, static_cast<std::size_t>(ending.size() - done),
                        static_cast<off_t>(start + done));
            if (read < 0) return systemFileError(errno);
            if (read == 0) break;
            done += read;
        }
        ending.truncate(done);
        return {};
    }

    FileError flushFolderEntry() override {
        return flushFolderAt(QFile::encodeName(QFileInfo(QFile::decodeName(m_path)).path()));
    }

    // The file is open for appending, so the system puts every write at the end, which
    // is `end` while the lock is held and still the end where there are no locks. A
    // short write goes on from where it stopped; a signal that interrupts it ends the
    // save, which then takes back what had been written.
    FileError writeAtEnd(const QByteArray& bytes, qint64 /*end*/) override {
        const char* next = bytes.constData();
        auto left = static_cast<std::size_t>(bytes.size());
        while (left > 0) {
            const ssize_t written = ::write(m_fd, next, left);
            if (written < 0) return systemFileError(errno);
            next += written;
            left -= static_cast<std::size_t>(written);
        }
        return {};
    }

    // The data and the size that reads it back; the times of the file may wait, which
    // spares the disk a write per flush.
    FileError flush() override {
        return ::fdatasync(m_fd) == 0 ? FileError{} : systemFileError(errno);
    }

    FileError truncate(qint64 size) override {
        int truncated = 0;
        do {
            truncated = ::ftruncate(m_fd, size);
        } while (truncated != 0 && errno == EINTR);
        return truncated == 0 ? FileError{} : systemFileError(errno);
    }

    FileError remove() override {
        return ::unlink(m_path.constData()) == 0 ? FileError{} : systemFileError(errno);
    }

private:
    QByteArray m_path;
    int m_fd;
    bool m_readable;
};

AppendOpening accepted(const QByteArray& path, int fd, bool readable) {
    auto file = std::make_unique<LinuxAppendFile>(path, fd, readable);
    if (const FileError refusal = file->acceptRegularFile()) return {nullptr, refusal};
    return {std::move(file), {}};
}

// Opens without waiting, since opening a named pipe for writing would otherwise wait
// for a reader, with the window unable to respond meanwhile. Opened for reading too, to
// see how the file ends; a file that may be written but not read is still written.
constexpr int OpenFlags = O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

class LinuxAppendFileSystem final : public AppendFileSystem {
public:
    AppendOpening createNew(const QString& path) override {
        const QByteArray nativePath = QFile::encodeName(path);
        const int fd = ::open(nativePath.constData(), O_RDWR | OpenFlags | O_CREAT | O_EXCL, 0666);
        if (fd < 0) return {nullptr, systemFileError(errno)};
        return accepted(nativePath, fd, true);
    }

    AppendOpening openExisting(const QString& path) override {
        const QByteArray nativePath = QFile::encodeName(path);
        bool readable = true;
        int fd = ::open(nativePath.constData(), O_RDWR | OpenFlags);
        if (fd < 0 && errno == EACCES) {
            readable = false;
            fd = ::open(nativePath.constData(), O_WRONLY | OpenFlags);
        }
        if (fd >= 0) return accepted(nativePath, fd, readable);
        const int error = errno;
        // A pipe without a reader, a socket, or a device without its driver.
        if (error == ENXIO) return {nullptr, {FileErrorReason::NotARegularFile}};
        if (error == ENOENT) {
            struct stat entry {};
            if (::lstat(nativePath.constData(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
                return {nullptr, {FileErrorReason::DanglingSymbolicLink}};
            }
            return {};
        }
        return {nullptr, systemFileError(error)};
    }

    // A termination signal interrupts the wait, and so the save, whichever thread it
    // reached: once one has come, no save waits for a lock any more.
    FileError pause(std::chrono::milliseconds duration) override {
        if (endSignalCame()) return systemFileError(EINTR);
        const auto seconds = std::chrono::floor<std::chrono::seconds>(duration);
        timespec pause{};
        pause.tv_sec = static_cast<time_t>(seconds.count());
        pause.tv_nsec = static_cast<long>(std::chrono::nanoseconds(duration - seconds).count());
        return ::nanosleep(&pause, nullptr) == 0 ? FileError{} : systemFileError(errno);
    }

    // A file system without a rename that refuses to replace (EINVAL) gets a new link and
    // loses the old one, which refuses to replace just as well.
    FileError rename(const QString& from, const QString& to) override {
        const QByteArray nativeFrom = QFile::encodeName(from);
        const QByteArray nativeTo = QFile::encodeName(to);
        if (::renameat2(AT_FDCWD, nativeFrom.constData(), AT_FDCWD, nativeTo.constData(),
                        RENAME_NOREPLACE) == 0) {
            return {};
        }
        if (errno != EINVAL) return systemFileError(errno);
        if (::link(nativeFrom.constData(), nativeTo.constData()) != 0)
            return systemFileError(errno);
        static_cast<void>(::unlink(nativeFrom.constData()));
        return {};
    }

    FileError flushFolder(const QString& folder) override {
        return flushFolderAt(QFile::encodeName(folder));
    }
};

}  // namespace

std::unique_ptr<AppendFileSystem> systemAppendFileSystem() {
    return std::make_unique<LinuxAppendFileSystem>();
}
