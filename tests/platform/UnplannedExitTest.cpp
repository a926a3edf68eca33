#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/UnplannedExit.h"

namespace {

struct Ending {
    int status = -1;
    char stepRan = 0;
};

// Runs a child process that arms a guard, disarms it again when asked, and calls exit(0)
// as a library would.
Ending endAChild(bool disarmFirst) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const int writeEnd = pipeEnds[1];
        {
            const UnplannedExit guard(
                [writeEnd] { [[maybe_unused]] const ssize_t written = ::write(writeEnd, "s", 1); });
            if (!disarmFirst) std::exit(0);
        }
        std::exit(0);
    }
    ::close(pipeEnds[1]);
    Ending ending;
    if (::read(pipeEnds[0], &ending.stepRan, 1) != 1) ending.stepRan = 0;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ending;
}

TEST(UnplannedExitTest, AnExitFromALibraryRunsTheStepAndEndsAsAFailure) {
    const Ending ending = endAChild(false);
    EXPECT_EQ(ending.stepRan, 's');
    EXPECT_EQ(ending.status, UnplannedExit::Status);
}

TEST(UnplannedExitTest, ADisarmedGuardLeavesExitAlone) {
    const Ending ending = endAChild(true);
    EXPECT_EQ(ending.stepRan, 0);
    EXPECT_EQ(ending.status, 0);
}

}  // namespace
