#include <windows.h>

#include "FileError.h"

namespace {

// The error numbers are Windows' own (GetLastError).
FileErrorReason reasonFor(int error) {
    using enum FileErrorReason;
    switch (static_cast<DWORD>(error)) {
        case ERROR_ACCESS_DENIED:
            return NoWritePermission;
        case ERROR_WRITE_PROTECT:
            return WriteProtectedDisk;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return DiskFull;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_DIRECTORY:
            return FolderMissing;
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return NetworkLocationMissing;
        case ERROR_FILE_TOO_LARGE:
            return FileTooLarge;
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_IO_DEVICE:
            return InputOutput;
        case ERROR_NOT_READY:
            return DeviceNotReady;
        case ERROR_TOO_MANY_OPEN_FILES:
            return TooManyFilesInProgram;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW:
            return PathTooLong;
        case ERROR_INVALID_NAME:
            return InvalidName;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return HeldByAnotherProgram;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return OutOfMemory;
        case ERROR_NETNAME_DELETED:
        case ERROR_UNEXP_NET_ERR:
            return StaleNetworkFile;
        case ERROR_SEM_TIMEOUT:
            return NetworkTimeout;
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return NotSupported;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return AlreadyExists;
        case ERROR_OPERATION_ABORTED:
            return Interrupted;
        default:
            return Unnamed;
    }
}

}  // namespace

FileError systemFileError(int number) { return {reasonFor(number), number}; }
