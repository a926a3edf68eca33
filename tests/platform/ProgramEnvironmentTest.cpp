#include <gtest/gtest.h>

#include <QProcess>

#include "platform/ProgramEnvironment.h"

namespace {

// What a program started now sees of a variable: its value, or "unset".
QByteArray seenByAChild(const char* name) {
    QProcess child;
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("printf %s \"${%1-unset}\"").arg(QLatin1String(name))});
    child.waitForFinished();
    return child.readAllStandardOutput();
}

TEST(ProgramEnvironmentTest, ProgramsStartedAsTheUserSeeTheUsersEnvironment) {
    qunsetenv("TORVANE_TEST_UNSET");
    qputenv("TORVANE_TEST_EMPTY", "");
    qputenv("TORVANE_TEST_USERS", "users");
    {
        ProgramEnvironment environment;
        environment.setDefault("TORVANE_TEST_UNSET", "program");
        environment.setDefault("TORVANE_TEST_EMPTY", "program");
        environment.setDefault("TORVANE_TEST_USERS", "program");
        EXPECT_EQ(qgetenv("TORVANE_TEST_UNSET"), "program");
        EXPECT_EQ(qgetenv("TORVANE_TEST_EMPTY"), "program");
        EXPECT_EQ(qgetenv("TORVANE_TEST_USERS"), "users");

        environment.runAsUser([] {
            EXPECT_EQ(seenByAChild("TORVANE_TEST_UNSET"), "unset");
            EXPECT_EQ(seenByAChild("TORVANE_TEST_EMPTY"), "");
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
