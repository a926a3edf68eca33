#include <windows.h>

#include <QDir>
#include <algorithm>
#include <string>
#include <utility>

#include "AppendFileSystem.h"

namespace {

// Other copies may open, write and remove the file while this one has it open; the lock,
// not the sharing mode, keeps their saves apart.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileError lastError() { return systemFileError(static_cast<int>(GetLastError())); }

bool sameFile(const BY_HANDLE_FILE_INFORMATION& one, const BY_HANDLE_FILE_INFORMATION& other) {
    return one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

// The record file, opened for writing, and for reading where the file allows.
class WindowsAppendFile final : public AppendFile {
public:
    WindowsAppendFile(std::wstring path, HANDLE handle, bool readable)
        : m_path(std::move(path)), m_handle(handle), m_readable(readable) {}
    // Giving up the lock before closing makes it free at once for a copy waiting on it.
    ~WindowsAppendFile() override {
        if (m_locked) {
            OVERLAPPED whole{};
            UnlockFileEx(m_handle, 0, MAXDWORD, MAXDWORD, &whole);
        }
        CloseHandle(m_handle);
    }
    WindowsAppendFile(const WindowsAppendFile&) = delete;
    WindowsAppendFile& operator=(const WindowsAppendFile&) = delete;

    // Only a file on a disk takes appended lines; a device such as NUL or COM1, a console
    // or a pipe is refused.
    bool isOnADisk() const { return GetFileType(m_handle) == FILE_TYPE_DISK; }

    // Where the file system has no locks the save goes on alone.
    LockAttempt tryLock() override {
        OVERLAPPED whole{};
        if (LockFileEx(m_handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                       MAXDWORD, &whole) != 0) {
            m_locked = true;
            return {LockAttempt::Result::Taken};
        }
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION) {
            return {LockAttempt::Result::NoLocks};
        }
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
            return {LockAttempt::Result::HeldElsewhere};
        }
        return {LockAttempt::Result::Failed, systemFileError(static_cast<int>(error))};
    }

    // A path that leads nowhere names no file; any other failure to look it up is an
    // error.
    FileError stillAtPath(bool& atPath) override {
        atPath = false;
        const HANDLE named = CreateFileW(m_path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (named == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
            return systemFileError(static_cast<int>(error));
        }
        BY_HANDLE_FILE_INFORMATION opened{};
        BY_HANDLE_FILE_INFORMATION found{};
        const bool read = GetFileInformationByHandle(m_handle, &opened) != 0 &&
                          GetFileInformationByHandle(named, &found) != 0;
        const FileError error = read ? FileError{} : lastError();
        CloseHandle(named);
        atPath = read && sameFile(opened, found);
        return error;
    }

    FileError readIdentity(FileIdentity& identity) override {
        BY_HANDLE_FILE_INFORMATION information{};
        if (GetFileInformationByHandle(m_handle, &information) == 0) return lastError();
        identity = {
            information.dwVolumeSerialNumber,
            (static_cast<quint64>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
        return {};
    }

    FileError readSize(qint64& size) override {
        LARGE_INTEGER bytes{};
        if (GetFileSizeEx(m_handle, &bytes) == 0) return lastError();
        size = bytes.QuadPart;
        return {};
    }

    // A short read goes on from where it stopped.
    FileError readEnding(qint64 end, qint64 count, QByteArray& ending) override {
        ending.clear();
        if (!m_readable) return {};
        const LONGLONG start = std::max<LONGLONG>(end - count, 0);
        ending.resize(static_cast<qsizetype>(end - start));
        qsizetype done = 0;
        while (done < ending.size()) {
            const LONGLONG offset = start + done;
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
            at.OffsetHigh = static_cast<DWORD>(offset >> 32);
            DWORD read = 0;
            if (ReadFile(m_handle, ending.data() + done, static_cast<DWORD>(ending.size() - done),
                         &read, &at) == 0) {
                return lastError();
            }
            if (read == 0) break;
            done += static_cast<qsizetype>(read);
        }
        ending.truncate(done);
        return {};
    }

    // NTFS keeps a new file's entry in its folder with the file's own flush; Windows
    // offers a program no flush of a folder's entries besides.
    FileError flushFolderEntry() override { return {}; }

    // A short write goes on from where it stopped.
    FileError writeAtEnd(const QByteArray& bytes, qint64 end) override {
        const char* next = bytes.constData();
        auto left = static_cast<DWORD>(bytes.size());
        LONGLONG offset = end;
        while (left > 0) {
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
            at.OffsetHigh = static_cast<DWORD>(offset >> 32);
            DWORD written = 0;
            if (WriteFile(m_handle, next, left, &written, &at) == 0) return lastError();
            if (written == 0) return systemFileError(static_cast<int>(ERROR_WRITE_FAULT));
            next += written;
            left -= written;
            offset += written;
        }
        return {};
    }

    FileError flush() override {
        return FlushFileBuffers(m_handle) != 0 ? FileError{} : lastError();
    }

    FileError truncate(qint64 size) override {
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = size;
        if (SetFileInformationByHandle(m_handle, FileEndOfFileInfo, &end, sizeof end) != 0) {
            return {};
        }
        return lastError();
    }

    // Through the handle, which a created file was opened with the right to delete for;
    // an existing file, opened without that right, by its path, which every handle shares
    // for deleting. The error is the path's, the last way tried.
    FileError remove() override {
        FILE_DISPOSITION_INFO remove{};
        remove.DeleteFile = TRUE;
        if (SetFileInformationByHandle(m_handle, FileDispositionInfo, &remove, sizeof remove) !=
                0 ||
            DeleteFileW(m_path.c_str()) != 0) {
            return {};
        }
        return lastError();
    }

private:
    std::wstring m_path;
    HANDLE m_handle;
    bool m_readable;
    bool m_locked = false;
};

AppendOpening accepted(const std::wstring& path, HANDLE handle, bool readable) {
    auto file = std::make_unique<WindowsAppendFile>(path, handle, readable);
    if (!file->isOnADisk()) return {nullptr, {FileErrorReason::NotARegularFile}};
    return {std::move(file), {}};
}

// A folder at the path refuses to open as a file with "access denied"; say what it is.
FileError refusalFor(const std::wstring& path, DWORD error) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {FileErrorReason::IsAFolder};
    }
    return systemFileError(static_cast<int>(error));
}

std::wstring nativePathOf(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

HANDLE openForAppend(const std::wstring& path, DWORD access) {
    return CreateFileW(path.c_str(), access, ShareAll, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

class WindowsAppendFileSystem final : public AppendFileSystem {
public:
    // Only a file that this save created may be removed again, which needs the right to
    // delete.
    AppendOpening createNew(const QString& path) override {
        const std::wstring nativePath = nativePathOf(path);
        const HANDLE handle =
            CreateFileW(nativePath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, ShareAll,
                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return accepted(nativePath, handle, true);
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return {nullptr, systemFileError(static_cast<int>(error))};
        }
        return {nullptr, refusalFor(nativePath, error)};
    }

    // Opened for reading too, to see how the file ends. A file that may be written but
    // not read, by its permissions or by another program that shares it for writing
    // alone, is still written.
    AppendOpening openExisting(const QString& path) override {
        const std::wstring nativePath = nativePathOf(path);
        bool readable = true;
        HANDLE handle = openForAppend(nativePath, GENERIC_READ | GENERIC_WRITE);
        if (handle == INVALID_HANDLE_VALUE &&
            (GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_SHARING_VIOLATION)) {
            readable = false;
            handle = openForAppend(nativePath, GENERIC_WRITE);
        }
        if (handle != INVALID_HANDLE_VALUE) return accepted(nativePath, handle, readable);
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return {};
        return {nullptr, refusalFor(nativePath, error)};
    }

    FileError pause(std::chrono::milliseconds duration) override {
        Sleep(static_cast<DWORD>(duration.count()));
        return {};
    }

    // Every handle this program opens shares its file for deleting, which renaming needs.
    FileError rename(const QString& from, const QString& to) override {
        if (MoveFileExW(nativePathOf(from).c_str(), nativePathOf(to).c_str(),
                        MOVEFILE_WRITE_THROUGH) == 0) {
            return lastError();
        }
        return {};
    }

    // NTFS keeps its folders' entries with the files' own flushes; Windows offers a
    // program no flush of a folder.
    FileError flushFolder(const QString& /*folder*/) override { return {}; }
};

}  // namespace

std::unique_ptr<AppendFileSystem> systemAppendFileSystem() {
    return std::make_unique<WindowsAppendFileSystem>();
}
