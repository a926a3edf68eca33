#pragma once

// Why a step on a file failed, in the program's own terms: each system maps its error
// numbers to these, so that what the user reads comes from one place on every system.
enum class FileErrorReason {
    None,
    // What the systems' error numbers say.
    NoWritePermission,
    ReadOnlyFileSystem,
    WriteProtectedDisk,
    IsAFolder,
    DiskFull,
    QuotaUsedUp,
    FolderMissing,
    NetworkLocationMissing,
    FileTooLarge,
    InputOutput,
    DeviceNotReady,
    TooManyFilesInProgram,
    TooManyFilesInSystem,
    PathTooLong,
    InvalidName,
    SymbolicLinkLoop,
    RunningAsProgram,
    Interrupted,
    NoSuchDevice,
    HeldByAnotherProgram,
    Busy,
    OutOfMemory,
    CannotLock,
    StaleNetworkFile,
    NetworkTimeout,
    NotSupported,
    AlreadyExists,
    // What the appender finds out for itself.
    NotARegularFile,
    DanglingSymbolicLink,
    NotEncodable,
    KeepsChanging,
    // A file that opened for writing only, found when its bytes are wanted.
    NoReadPermission,
    // A disk that did not finish a step in the time the program waits for it.
    NotResponding,
    // The folder for the file could not be made; the system does not say why.
    FolderNotMade,
    // A number without a reason of its own.
    Unnamed,
};

// A failed step's reason, with the system's own error number behind it, which is all a
// user can be told of a number without a reason of its own. Like std::error_code it is
// true when there is an error: the default, reason None, is success.
struct FileError {
    FileErrorReason reason = FileErrorReason::None;
    int number = 0;

    explicit operator bool() const { return reason != FileErrorReason::None; }
};

// The error for an error number of this system (errno on Linux, GetLastError on Windows).
[[nodiscard]] FileError systemFileError(int number);
