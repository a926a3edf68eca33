#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system/UnplannedExit.h"

// A copy of the program that arms the guard, with a last step that prints "s", disarms it
// again when asked ("disarmed"), and calls exit(0) as a library would.
int main(int argc, char* argv[]) {
    const bool disarmFirst = argc == 2 && std::strcmp(argv[1], "disarmed") == 0;
    {
        const UnplannedExit guard([] { std::fputs("s", stdout); });
        if (!disarmFirst) std::exit(0);
    }
    std::exit(0);
}
