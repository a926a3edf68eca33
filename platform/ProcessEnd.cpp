#include "ProcessEnd.h"

#include <unistd.h>

#include <cstdio>

void endProcessNow() {
    std::fflush(nullptr);
    ::_exit(0);
}
