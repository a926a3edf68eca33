// Loaded into the program with LD_PRELOAD by an end-to-end test: the process ends with
// status 70 as soon as a flush of its record file has succeeded. A save flushes the record
// file once it has appended its block, and only then notes in the journal that it saved:
// the process ends in between, as a crash at that moment would. The journal's own flushes
// go on as usual.

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string_view>

namespace {

constexpr int EndStatus = 70;
constexpr std::string_view JournalSuffix = ".journal";

using Flush = int(int);
// Looked up as the library loads, before the program has threads that flush.
Flush* const nextFlush = reinterpret_cast<Flush*>(::dlsym(RTLD_NEXT, "fdatasync"));

// The record file: a regular file, still in its folder, whose name is not a journal's. A
// journal that its run has removed may still be flushed, and its path then ends in
// " (deleted)".
bool isRecordFile(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink == 0) {
        return false;
    }
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t length = ::readlink(link, path, sizeof path);
    return length > 0 &&
           !std::string_view(path, static_cast<std::size_t>(length)).ends_with(JournalSuffix);
}

}  // namespace

extern "C" int fdatasync(int fd) {
    const int flushed = nextFlush(fd);
    if (flushed == 0 && isRecordFile(fd)) ::_exit(EndStatus);
    return flushed;
}
