#pragma once

#include <windows.h>

#include <QDir>
#include <QString>
#include <string>

// Whether the file is marked read-only and opens for writing all the same. Wine keeps the
// mark as the Unix file's permissions, which root passes over: run as root, it has no
// read-only files to refuse, and a test of one has nothing to test there.
inline bool readOnlyMarkIgnored(const QString& path) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0) {
        return false;
    }
    const HANDLE handle = CreateFileW(native.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    CloseHandle(handle);
    return true;
}
