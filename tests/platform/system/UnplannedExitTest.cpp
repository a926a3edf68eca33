#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "platform/system/UnplannedExit.h"

namespace {

struct Ending {
    int status = -1;
    QByteArray stepOutput;
};

// Runs a copy of the program that arms a guard, disarms it again when asked, and calls
// exit(0) as a library would.
Ending endACopy(bool disarmFirst) {
    QProcess copy;
    copy.start(QStringLiteral(EXITING_COPY),
               disarmFirst ? QStringList{QStringLiteral("disarmed")} : QStringList{});
    if (!copy.waitForFinished() || copy.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the copy did not end by itself: " << copy.errorString().toStdString();
        return {};
    }
    return {copy.exitCode(), copy.readAllStandardOutput()};
}

TEST(UnplannedExitTest, AnExitFromALibraryRunsTheStepAndEndsAsAFailure) {
    const Ending ending = endACopy(false);
    EXPECT_EQ(ending.stepOutput, "s");
    EXPECT_EQ(ending.status, UnplannedExit::Status);
}

TEST(UnplannedExitTest, ADisarmedGuardLeavesExitAlone) {
    const Ending ending = endACopy(true);
    EXPECT_EQ(ending.stepOutput, "");
    EXPECT_EQ(ending.status, 0);
}

}  // namespace
