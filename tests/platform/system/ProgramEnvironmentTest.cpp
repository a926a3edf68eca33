#include <gtest/gtest.h>

#include <QProcess>

#include "platform/system/ProgramEnvironment.h"

namespace {

// What a program started now sees of a variable: its value, or "unset".
QByteArray seenByAChild(const char* name) {
    QProcess child;
    child.start(QStringLiteral(SHOW_VARIABLE), {QLatin1String(name)});
    EXPECT_TRUE(child.waitForFinished()) << "could not run " SHOW_VARIABLE;
    return child.readAllStandardOutput();
}

TEST(ProgramEnvironmentTest, ProgramsStartedAsTheUserSeeTheUsersEnvironment) {
    qunsetenv("TORVANE_TEST_UNSET");
    qputenv("TORVANE_TEST_EMPTY", "");
    qputenv("TORVANE_TEST_USERS", "users");
    // Windows' C library keeps no variable set to nothing: there an empty one is unset.
    const QByteArray emptyAsStarted = seenByAChild("TORVANE_TEST_EMPTY");
    {
        ProgramEnvironment environment;
        environment.setDefault("TORVANE_TEST_UNSET", "program");
        environment.setDefault("TORVANE_TEST_EMPTY", "program");
        environment.setDefault("TORVANE_TEST_USERS", "program");
        EXPECT_EQ(qgetenv("TORVANE_TEST_UNSET"), "program");
        EXPECT_EQ(qgetenv("TORVANE_TEST_EMPTY"), "program");
        EXPECT_EQ(qgetenv("TORVANE_TEST_USERS"), "users");

        environment.runAsUser([&emptyAsStarted] {
            EXPECT_EQ(seenByAChild("TORVANE_TEST_UNSET"), "unset");
            EXPECT_EQ(seenByAChild("TORVANE_TEST_EMPTY"), emptyAsStarted);
            EXPECT_EQ(seenByAChild("TORVANE_TEST_USERS"), "users");
        });
        EXPECT_EQ(qgetenv("TORVANE_TEST_UNSET"), "program");
        EXPECT_EQ(qgetenv("TORVANE_TEST_EMPTY"), "program");
    }
    for (const char* name : {"TORVANE_TEST_UNSET", "TORVANE_TEST_EMPTY", "TORVANE_TEST_USERS"}) {
        qunsetenv(name);
    }
}

}  // namespace
