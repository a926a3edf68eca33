#include "ProcessEnd.h"

#include <unistd.h>

#include <cstdio>

void endProcessNow(int status) {
    std::fflush(nullptr);
    ::_exit(status);
}
