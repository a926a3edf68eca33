#pragma once

#include <QString>

// Why a file could not be opened, written or flushed, for an error number of the system
// (errno on Linux, GetLastError on Windows), in Chinese like the rest of the program: the
// system's own texts would be English on most desktops. Numbers without a text of their
// own are named by their number.
[[nodiscard]] QString fileErrorText(int error);
