#include <windows.h>

#include <cstdio>

#include "StartingTerminal.h"

namespace {

bool goesSomewhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void useStartingTerminal() {
    if (goesSomewhere(STD_OUTPUT_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    // The C library's streams were set up without a console; they take the new one.
    if (!std::freopen("CONOUT$", "w", stdout) || !std::freopen("CONOUT$", "w", stderr)) {
        FreeConsole();
    }
}
