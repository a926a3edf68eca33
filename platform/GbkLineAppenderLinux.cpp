#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <cerrno>
#include <csignal>

#include "FileErrorText.h"
#include "GbkLineAppender.h"

namespace {

// Another copy may remove the file between two steps of opening it; past this many
// tries the file is taken to be changing too fast to save to.
constexpr int MaxOpenAttempts = 8;

AppendResult failure(const QString& reason) { return {false, reason}; }
AppendResult failure(int error) { return failure(fileErrorText(error)); }

const QString NotARegularFile = QStringLiteral("该位置不是普通文件");

// The record file, opened for appending.
struct OpenFile {
    QByteArray path;
    int fd = -1;
    bool created = false;  // by this save, so that a failure may take the file back
    bool locked = false;
};

// What one try at opening the file came to: the file, a reason why it cannot be
// opened, or neither when it went away between two steps and another try is due.
struct Opening {
    OpenFile file;
    QString refusal;
};

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the path still names the opened file: a copy that opened it while another
// copy was about to remove it must not append to the removed file.
bool stillAtPath(const OpenFile& file) {
    struct stat opened {};
    struct stat atPath {};
    return ::fstat(file.fd, &opened) == 0 && ::stat(file.path.constData(), &atPath) == 0 &&
           sameFile(opened, atPath);
}

// Only a regular file takes appended lines; anything else (a named pipe, a device, a
// socket) is refused. Writes then wait for the disk as they should.
Opening acceptRegularFile(OpenFile file) {
    struct stat status {};
    QString refusal;
    if (::fstat(file.fd, &status) != 0) {
        refusal = fileErrorText(errno);
    } else if (!S_ISREG(status.st_mode)) {
        refusal = NotARegularFile;
    } else if (const int flags = ::fcntl(file.fd, F_GETFL);
               flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        refusal = fileErrorText(errno);
    }
    if (refusal.isEmpty()) return {file, {}};
    ::close(file.fd);
    return {{}, refusal};
}

// Opens without waiting, since opening a named pipe for writing would otherwise wait
// for a reader, with the window unable to respond meanwhile. Creating the file
// exclusively tells whether this save made it.
Opening openRegularFile(const QByteArray& path) {
    constexpr int Flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.constData(), Flags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) return acceptRegularFile({path, fd, true});
    if (errno != EEXIST) return {{}, fileErrorText(errno)};

    fd = ::open(path.constData(), Flags);
    if (fd >= 0) return acceptRegularFile({path, fd, false});
    const int error = errno;
    // A pipe without a reader, a socket, or a device without its driver.
    if (error == ENXIO) return {{}, NotARegularFile};
    if (error == ENOENT) {
        struct stat entry {};
        if (::lstat(path.constData(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
            return {{}, QStringLiteral("该位置是一个指向不存在位置的符号链接")};
        }
        return {};  // removed since the exclusive create found it
    }
    return {{}, fileErrorText(error)};
}

// Waits until no other copy is saving to the file, then keeps them out until this
// save has ended, so that a failed save can take back its bytes without cutting off a
// block that another copy has just reported saved. Another copy holds the lock only for
// the moment its save takes; one that holds it far longer has stopped or hung, and the
// window must not wait on it, so the wait is bounded. On a file system without locks (a
// network share without its lock service) the save goes on alone, as the only copy
// saving there mostly is. A termination signal interrupts the wait.
int lockWholeFile(OpenFile& file) {
    constexpr long RetryNanoseconds = 10'000'000;
    constexpr int Tries = 300;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    for (int tried = 1;; ++tried) {
        if (::fcntl(file.fd, F_OFD_SETLK, &whole) == 0) {
            file.locked = true;
            return 0;
        }
        if (errno == ENOLCK) return 0;
        if (errno != EAGAIN && errno != EACCES) return errno;
        if (tried == Tries) return EAGAIN;
        const timespec pause{0, RetryNanoseconds};
        if (::nanosleep(&pause, nullptr) != 0) return errno;
    }
}

// A short write goes on from where it stopped; a signal that interrupts it ends the
// save, which then takes back what had been written.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A new file is only durable once its folder's entry is, too. That flush is best
// effort where the folder cannot be opened for it (one that may be written but not
// read, mode 0300) or its file system has no such flush: the journalling file systems
// commit a new file's entry with the file's own flush anyway. A flush that fails
// outright is a failure like any other.
int syncFolderOf(const OpenFile& file) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file.path)).path());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (error == EINVAL || error == EOPNOTSUPP) error = 0;
    ::close(fd);
    return error;
}

// Zero once the bytes, and a new file's entry in its folder, are on the disk.
int writeDurably(const OpenFile& file, const QByteArray& bytes) {
    if (file.created) {
        if (const int error = syncFolderOf(file); error != 0) return error;
    }
    if (!writeAll(file.fd, bytes) || ::fsync(file.fd) != 0) return errno;
    return 0;
}

// Takes back what this save added and nothing else: while the lock is held no other
// copy writes. A file that this save created and that holds nothing else goes; copies
// that opened it meanwhile see that it has gone once they hold the lock, and open again.
void takeBack(const OpenFile& file, off_t size) {
    if (file.created && file.locked && size == 0 && stillAtPath(file) &&
        ::unlink(file.path.constData()) == 0) {
        return;
    }
    int truncated = 0;
    do {
        truncated = ::ftruncate(file.fd, size);
    } while (truncated != 0 && errno == EINTR);
    if (truncated == 0) ::fsync(file.fd);
}

AppendResult appendToOpenFile(OpenFile& file, const QByteArray& bytes) {
    struct stat before {};
    if (::fstat(file.fd, &before) != 0) return failure(errno);
    const int error = writeDurably(file, bytes);
    if (error == 0) return {true, {}};
    takeBack(file, before.st_size);
    return failure(error);
}

}  // namespace

QByteArray encodeGbkLines(const QStringList& lines, bool* encodable) {
    QStringEncoder encoder("GBK");
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    const bool ok = encoder.isValid() && !encoder.hasError();
    if (encodable) *encodable = ok;
    return ok ? bytes : QByteArray();
}

AppendResult GbkLineAppender::appendLines(const QString& path, const QStringList& lines) {
    bool encodable = false;
    const QByteArray bytes = encodeGbkLines(lines, &encodable);
    if (!encodable) return failure(QStringLiteral("内容无法以GBK编码写入"));

    const QByteArray nativePath = QFile::encodeName(path);
    for (int attempt = 0; attempt < MaxOpenAttempts; ++attempt) {
        Opening opening = openRegularFile(nativePath);
        if (!opening.refusal.isEmpty()) return failure(opening.refusal);
        OpenFile& file = opening.file;
        if (file.fd < 0) continue;
        if (const int error = lockWholeFile(file); error != 0) {
            ::close(file.fd);
            return failure(error);
        }
        if (!stillAtPath(file)) {
            ::close(file.fd);
            continue;
        }
        const AppendResult result = appendToOpenFile(file, bytes);
        // The bytes are on the disk once fsync has succeeded; close could only repeat an
        // error that fsync would have reported. Closing also gives up the lock.
        ::close(file.fd);
        return result;
    }
    return failure(QStringLiteral("该文件在保存时不断被删除或替换"));
}

void ignoreFileSizeLimitSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}
