#pragma once

#include <QString>

#include "FileError.h"

// Why a file could not be opened, written or flushed, in Chinese like the rest of the
// program: the system's own texts would be English on most desktops. Errors without a
// text of their own are named by their number.
[[nodiscard]] QString fileErrorText(const FileError& error);

// The same for an error number of this system (errno on Linux, GetLastError on Windows).
[[nodiscard]] QString fileErrorText(int error);

// Why a save or a journal could not start: the folder it needs, as given, could not be
// made. The system gives no reason for that.
[[nodiscard]] QString folderNotMadeText(const QString& folder);
