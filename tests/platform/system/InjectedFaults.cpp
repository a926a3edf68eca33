// Stands in for write, fsync, fdatasync and fcntl in the saving copy: the definitions in the
// executable take the place of the C library's, which they call through for everything
// that the environment asks no fault of.

#include "InjectedFaults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

template <typename Function>
Function* library(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

bool asked(const char* fault) { return std::getenv(fault) != nullptr; }

int descriptor(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : -1;
}

mode_t kindOf(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 ? status.st_mode & S_IFMT : 0;
}

void report(char event) {
    static const auto write = library<ssize_t(int, const void*, size_t)>("write");
    if (const int fd = descriptor(InjectedFaults::ReportDescriptor); fd >= 0) write(fd, &event, 1);
}

void waitForRelease() {
    const int fd = descriptor(InjectedFaults::HoldDescriptor);
    char ignored = 0;
    while (fd >= 0 && ::read(fd, &ignored, 1) > 0) {
    }
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    static const auto next = library<ssize_t(int, const void*, size_t)>("write");
    static int interruptions = 0;
    if (asked(InjectedFaults::InterruptWrite) && kindOf(fd) == S_IFREG && interruptions < 2) {
        if (interruptions++ == 0) return next(fd, bytes, count / 2);
        errno = EINTR;
        return -1;
    }
    return next(fd, bytes, count);
}

extern "C" int fsync(int fd) {
    static const auto next = library<int(int)>("fsync");
    if (kindOf(fd) == S_IFDIR && asked(InjectedFaults::FailFolderFlush)) {
        errno = EIO;
        return -1;
    }
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto next = library<int(int)>("fdatasync");
    if (kindOf(fd) == S_IFREG) {
        report('f');
        waitForRelease();
        if (asked(InjectedFaults::FailFileFlush)) {
            errno = EIO;
            return -1;
        }
    }
    return next(fd);
}

extern "C" int fcntl(int fd, int command, ...) {
    static const auto next = library<int(int, int, ...)>("fcntl");
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_SETLKW) {
        report('l');
        if (asked(InjectedFaults::NoLocks)) {
            errno = ENOLCK;
            return -1;
        }
    }
    return next(fd, command, argument);
}
