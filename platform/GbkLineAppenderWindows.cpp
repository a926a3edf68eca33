#include <windows.h>

#include <QDir>
#include <string>

#include "FileErrorText.h"
#include "GbkLineAppender.h"

namespace {

// Another copy may remove the file between two steps of opening it; past this many
// tries the file is taken to be changing too fast to save to.
constexpr int MaxOpenAttempts = 8;

AppendResult failure(const QString& reason) { return {false, reason}; }
AppendResult failure(DWORD error) { return failure(fileErrorText(static_cast<int>(error))); }

const QString NotARegularFile = QStringLiteral("该位置不是普通文件");

// Other copies may open, write and remove the file while this one has it open; the lock
// below, not the sharing mode, keeps their saves apart.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The record file, opened for writing.
struct RecordHandle {
    std::wstring path;
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool created = false;  // by this save, so that a failure may take the file back
    bool locked = false;
};

// What one try at opening the file came to: the file, a reason why it cannot be
// opened, or neither when it went away between two steps and another try is due.
struct Opening {
    RecordHandle file;
    QString refusal;
};

// Giving up the lock before closing makes it free at once for a copy waiting on it.
void closeFile(RecordHandle& file) {
    if (file.locked) {
        OVERLAPPED whole{};
        UnlockFileEx(file.handle, 0, MAXDWORD, MAXDWORD, &whole);
    }
    CloseHandle(file.handle);
}

bool sameFile(const BY_HANDLE_FILE_INFORMATION& one, const BY_HANDLE_FILE_INFORMATION& other) {
    return one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

// Whether the path still names the opened file: a copy that opened it while another
// copy was about to remove it must not append to the removed file.
bool stillAtPath(const RecordHandle& file) {
    const HANDLE atPath = CreateFileW(file.path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (atPath == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION opened{};
    BY_HANDLE_FILE_INFORMATION named{};
    const bool same = GetFileInformationByHandle(file.handle, &opened) != 0 &&
                      GetFileInformationByHandle(atPath, &named) != 0 && sameFile(opened, named);
    CloseHandle(atPath);
    return same;
}

// Only a file on a disk takes appended lines; a device such as NUL or COM1, a console or
// a pipe is refused.
Opening acceptRegularFile(RecordHandle file) {
    if (GetFileType(file.handle) == FILE_TYPE_DISK) return {file, {}};
    CloseHandle(file.handle);
    return {{}, NotARegularFile};
}

// A folder at the path refuses to open as a file with "access denied"; say what it is.
QString refusalFor(const std::wstring& path, DWORD error) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return QStringLiteral("该位置是一个文件夹");
    }
    return fileErrorText(static_cast<int>(error));
}

// Creating the file exclusively tells whether this save made it; only then may a failed
// save remove it again, which needs the right to delete.
Opening openRegularFile(const std::wstring& path) {
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, ShareAll, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return acceptRegularFile({path, handle, true});
    DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
        return {{}, refusalFor(path, error)};
    }
    handle = CreateFileW(path.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return acceptRegularFile({path, handle, false});
    error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return {};  // removed since the exclusive create found it
    return {{}, refusalFor(path, error)};
}

// Waits until no other copy is saving to the file, then keeps them out until this
// save has ended, so that a failed save can take back its bytes without cutting off a
// block that another copy has just reported saved. Another copy holds the lock only for
// the moment its save takes; one that holds it far longer has stopped or hung, and the
// window must not wait on it, so the wait is bounded. Where the file system has no locks
// the save goes on alone, as the only copy saving there mostly is.
DWORD lockWholeFile(RecordHandle& file) {
    constexpr DWORD RetryMilliseconds = 10;
    constexpr int Tries = 300;
    for (int tried = 1;; ++tried) {
        OVERLAPPED whole{};
        if (LockFileEx(file.handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                       MAXDWORD, MAXDWORD, &whole) != 0) {
            file.locked = true;
            return ERROR_SUCCESS;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION) return ERROR_SUCCESS;
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) return error;
        if (tried == Tries) return ERROR_LOCK_VIOLATION;
        Sleep(RetryMilliseconds);
    }
}

// Writes at the given offset, the file's end while the lock is held; a short write goes
// on from where it stopped.
DWORD writeAllAt(HANDLE handle, const QByteArray& bytes, LONGLONG offset) {
    const char* next = bytes.constData();
    auto left = static_cast<DWORD>(bytes.size());
    while (left > 0) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD written = 0;
        if (WriteFile(handle, next, left, &written, &at) == 0) return GetLastError();
        if (written == 0) return ERROR_WRITE_FAULT;
        next += written;
        left -= written;
        offset += written;
    }
    return ERROR_SUCCESS;
}

// Takes back what this save added and nothing else: while the lock is held no other
// copy writes. A file that this save created and that holds nothing else goes; copies
// that opened it meanwhile see that it has gone once they hold the lock, and open again.
void takeBack(const RecordHandle& file, LONGLONG size) {
    if (file.created && file.locked && size == 0 && stillAtPath(file)) {
        FILE_DISPOSITION_INFO remove{};
        remove.DeleteFile = TRUE;
        if (SetFileInformationByHandle(file.handle, FileDispositionInfo, &remove, sizeof remove) !=
            0) {
            return;
        }
    }
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size;
    if (SetFileInformationByHandle(file.handle, FileEndOfFileInfo, &end, sizeof end) != 0) {
        FlushFileBuffers(file.handle);
    }
}

// The bytes go to the file's end and to the disk before success is reported.
AppendResult appendToOpenFile(const RecordHandle& file, const QByteArray& bytes) {
    LARGE_INTEGER before{};
    if (GetFileSizeEx(file.handle, &before) == 0) return failure(GetLastError());
    DWORD error = writeAllAt(file.handle, bytes, before.QuadPart);
    if (error == ERROR_SUCCESS && FlushFileBuffers(file.handle) == 0) error = GetLastError();
    if (error == ERROR_SUCCESS) return {true, {}};
    takeBack(file, before.QuadPart);
    return failure(error);
}

}  // namespace

// Code page 936 straight from Windows: a Qt built for Windows has no GBK codec of its own.
// A character that code page 936 lacks would be written as "?", so any use of the default
// character makes the lines unwritable, as a closest match ("best fit") would.
QByteArray encodeGbkLines(const QStringList& lines, bool* encodable) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    bool ok = true;
    QByteArray bytes;
    if (!text.isEmpty()) {
        const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
        const auto length = static_cast<int>(text.size());
        constexpr UINT CodePage = 936;
        BOOL usedDefault = FALSE;
        const int size = WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr,
                                             0, nullptr, &usedDefault);
        bytes.resize(size);
        ok = size > 0 && !usedDefault &&
             WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size,
                                 nullptr, &usedDefault) == size &&
             !usedDefault;
    }
    if (encodable) *encodable = ok;
    return ok ? bytes : QByteArray();
}

AppendResult GbkLineAppender::appendLines(const QString& path, const QStringList& lines) {
    bool encodable = false;
    const QByteArray bytes = encodeGbkLines(lines, &encodable);
    if (!encodable) return failure(QStringLiteral("内容无法以GBK编码写入"));

    const std::wstring nativePath = QDir::toNativeSeparators(path).toStdWString();
    for (int attempt = 0; attempt < MaxOpenAttempts; ++attempt) {
        Opening opening = openRegularFile(nativePath);
        if (!opening.refusal.isEmpty()) return failure(opening.refusal);
        RecordHandle& file = opening.file;
        if (file.handle == INVALID_HANDLE_VALUE) continue;
        if (const DWORD error = lockWholeFile(file); error != ERROR_SUCCESS) {
            closeFile(file);
            return failure(error);
        }
        if (!stillAtPath(file)) {
            closeFile(file);
            continue;
        }
        const AppendResult result = appendToOpenFile(file, bytes);
        closeFile(file);
        return result;
    }
    return failure(QStringLiteral("该文件在保存时不断被删除或替换"));
}

// Windows has no file-size limit signal: a write past a file system's limit fails with
// an error like any other.
void ignoreFileSizeLimitSignal() {}
