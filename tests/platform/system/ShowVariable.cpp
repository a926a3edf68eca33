#include <cstdio>
#include <cstdlib>

// A program for the tests to start: prints what it sees of one environment variable, its
// value or "unset", on every system alike.
int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    const char* value = std::getenv(argv[1]);
    std::fputs(value ? value : "unset", stdout);
    return 0;
}
