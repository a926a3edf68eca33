#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "platform/GbkLineAppender.h"

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class GbkLineAppenderTest : public ::testing::Test {
protected:
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("保存的记录.txt"));
    GbkLineAppender appender;
};

TEST_F(GbkLineAppenderTest, WritesCodePage936WithCrLfAndKeepsWhatWasThere) {
    writeFile(path, "before\r\n");
    const AppendResult result =
        appender.appendLines(path, {QStringLiteral("日期："), QString(), QStringLiteral("无记录")});
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(contents(path).toHex(' '),
              QByteArray("before\r\n\xc8\xd5\xc6\xda\xa3\xba\r\n\r\n\xce\xde\xbc\xc7\xc2\xbc\r\n")
                  .toHex(' '));
}

TEST_F(GbkLineAppenderTest, ADirectoryWhereTheFileShouldBeFails) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("保存的记录.txt")));
    const AppendResult result = appender.appendLines(path, {QStringLiteral("x")});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "该位置是一个文件夹");
}

TEST_F(GbkLineAppenderTest, AMissingDirectoryFails) {
    const AppendResult result =
        appender.appendLines(directory.filePath(QStringLiteral("gone/file.txt")), {"x"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "所在的文件夹不存在");
}

// Root may write anywhere, so the test gives up that right for the write when it runs
// as root.
TEST_F(GbkLineAppenderTest, AReadOnlyDirectoryFailsAndCreatesNothing) {
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(directory.path(), readOnly | QFile::WriteOwner));
    const QString locked = directory.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, readOnly));
    const bool asRoot = geteuid() == 0;
    if (asRoot) setfsuid(65534);
    const AppendResult result = appender.appendLines(locked + "/file.txt", {"x"});
    if (asRoot) setfsuid(0);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "没有写入权限");
    EXPECT_FALSE(QFile::exists(locked + "/file.txt"));
}

TEST_F(GbkLineAppenderTest, AFullDiskFails) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
    const AppendResult result = appender.appendLines(path, {"x"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "磁盘空间不足");
}

// A file-size limit lets the write through part-way and then fails it, as a disk that
// fills up during the write would.
TEST_F(GbkLineAppenderTest, AWriteThatFailsPartWayLeavesTheFileAsItWas) {
    writeFile(path, "kept\r\n");
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = original;
    limited.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const AppendResult result = appender.appendLines(path, {QString(40, QLatin1Char('a'))});
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(contents(path), "kept\r\n");
}

TEST(GbkEncodingTest, TextOutsideCodePage936IsRefused) {
    bool encodable = true;
    EXPECT_TRUE(encodeGbkLines({QStringLiteral("😀")}, &encodable).isEmpty());
    EXPECT_FALSE(encodable);
}

}  // namespace
