#include "GbkLineAppender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <cerrno>
#include <cstring>

namespace {

QString describeError(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return QStringLiteral("没有写入权限");
        case EROFS:
            return QStringLiteral("所在的文件系统是只读的");
        case EISDIR:
            return QStringLiteral("该位置是一个文件夹");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("磁盘空间不足");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("所在的文件夹不存在");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

AppendResult failure(int error) { return {false, describeError(error)}; }

bool writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A new file is only durable once its directory entry is, too.
bool syncDirectoryOf(const QByteArray& nativePath) {
    const QByteArray directory = QFile::encodeName(QFileInfo(QFile::decodeName(nativePath)).path());
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Opens for appending and tells whether this call created the file, so that a failure
// can take back exactly what the call added.
int openForAppend(const QByteArray& nativePath, bool& created) {
    int fd =
        ::open(nativePath.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    created = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = ::open(nativePath.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    return fd;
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
    if (!encodable) return {false, QStringLiteral("内容无法以GBK编码写入")};

    const QByteArray nativePath = QFile::encodeName(path);
    bool created = false;
    const int fd = openForAppend(nativePath, created);
    if (fd < 0) return failure(errno);

    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        return failure(error);
    }

    bool done = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = done ? 0 : errno;
    if (!done) {
        if (created) {
            ::unlink(nativePath.constData());
        } else if (::ftruncate(fd, before.st_size) == 0) {
            ::fsync(fd);
        }
    }
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && created && !syncDirectoryOf(nativePath)) {
        error = errno;
        ::unlink(nativePath.constData());
        done = false;
    }
    return done ? AppendResult{true, {}} : failure(error);
}
