#include <cerrno>

#include "FileError.h"

namespace {

FileErrorReason reasonFor(int error) {
    using enum FileErrorReason;
    switch (error) {
        case EACCES:
        case EPERM:
            return NoWritePermission;
        case EROFS:
            return ReadOnlyFileSystem;
        case EISDIR:
            return IsAFolder;
        case ENOSPC:
            return DiskFull;
        case EDQUOT:
            return QuotaUsedUp;
        case ENOENT:
        case ENOTDIR:
            return FolderMissing;
        case EFBIG:
            return FileTooLarge;
        case EIO:
            return InputOutput;
        case EMFILE:
            return TooManyFilesInProgram;
        case ENFILE:
            return TooManyFilesInSystem;
        case ENAMETOOLONG:
            return PathTooLong;
        case ELOOP:
            return SymbolicLinkLoop;
        case ETXTBSY:
            return RunningAsProgram;
        case EINTR:
            return Interrupted;
        case ENXIO:
        case ENODEV:
            return NoSuchDevice;
        // EWOULDBLOCK is the same number on Linux.
        case EAGAIN:
            return HeldByAnotherProgram;
        case EBUSY:
            return Busy;
        case ENOMEM:
            return OutOfMemory;
        case ENOLCK:
        case EDEADLK:
            return CannotLock;
        case ESTALE:
            return StaleNetworkFile;
        case ETIMEDOUT:
            return NetworkTimeout;
        case EOPNOTSUPP:
        case EINVAL:
            return NotSupported;
        case EEXIST:
            return AlreadyExists;
        default:
            return Unnamed;
    }
}

}  // namespace

FileError systemFileError(int number) { return {reasonFor(number), number}; }
