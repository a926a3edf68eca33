#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "platform/system/FileErrorText.h"
#include "platform/system/GbkLineAppender.h"
#include "tests/support/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/ReadOnlyMark.h"

namespace {

std::wstring nativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The text of a failed append; none for one that succeeded.
QString reasonOf(const FileError& error) { return error ? fileErrorText(error) : QString(); }

class GbkLineAppenderWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const char* name = "保存的记录.txt") const {
        return folder.filePath(QString::fromUtf8(name));
    }

    QTemporaryDir folder;
    GbkLineAppender appender;
};

TEST_F(GbkLineAppenderWindowsTest, WritesCodePage936WithCrLfAndKeepsWhatWasThere) {
    writeFile(path(), "old\r\n");
    const FileError error =
        appender.appendLines(path(), {QStringLiteral("计次"), QString(), QStringLiteral("1：€")});
    ASSERT_FALSE(error) << reasonOf(error).toStdString();
    EXPECT_EQ(fileContents(path()), QByteArray("old\r\n\xBC\xC6\xB4\xCE\r\n\r\n1\xA3\xBA\x80\r\n"));
}

// A file edited by hand, or written by another program, may end amid a line.
TEST_F(GbkLineAppenderWindowsTest, ALastLineWithoutALineBreakIsEndedBeforeTheBlock) {
    writeFile(path(), "old");
    const FileError error = appender.appendLines(path(), {QStringLiteral("计次")});
    ASSERT_FALSE(error) << reasonOf(error).toStdString();
    EXPECT_EQ(fileContents(path()), QByteArray("old\r\n\xBC\xC6\xB4\xCE\r\n"));
}

TEST_F(GbkLineAppenderWindowsTest, TextOutsideCodePage936IsRefusedAndNothingIsMade) {
    for (const QString& line : {QStringLiteral("😀"), QStringLiteral("ẞ")}) {
        const FileError error = appender.appendLines(path(), {QStringLiteral("计次"), line});
        EXPECT_TRUE(error);
        EXPECT_EQ(reasonOf(error), QStringLiteral("内容无法以GBK编码写入"));
        EXPECT_FALSE(QFile::exists(path()));
    }
}

struct Refusal {
    const char* name;
    std::function<QString(const QTemporaryDir&)> prepare;
    const char* reason;
};

void PrintTo(const Refusal& row, std::ostream* out) { *out << row.name; }

class GbkLineAppenderRefusalTest : public ::testing::TestWithParam<Refusal> {};

// Each case leaves whatever was at the path as it was.
TEST_P(GbkLineAppenderRefusalTest, FailsWithTheReasonAndWritesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = GetParam().prepare(folder);
    if (readOnlyMarkIgnored(path)) GTEST_SKIP() << "this user writes to files marked read-only";
    const QByteArray before = fileContents(path);
    const FileError error = GbkLineAppender().appendLines(path, {QStringLiteral("计次")});
    EXPECT_TRUE(error);
    EXPECT_EQ(reasonOf(error), QString::fromUtf8(GetParam().reason));
    EXPECT_EQ(fileContents(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, GbkLineAppenderRefusalTest,
    ::testing::Values(Refusal{"Folder",
                              [](const QTemporaryDir& folder) {
                                  QDir(folder.path()).mkdir(QStringLiteral("记录"));
                                  return folder.filePath(QStringLiteral("记录"));
                              },
                              "该位置是一个文件夹"},
                      Refusal{"MissingFolder",
                              [](const QTemporaryDir& folder) {
                                  return folder.filePath(QStringLiteral("没有/保存的记录.txt"));
                              },
                              "所在的文件夹不存在"},
                      Refusal{"Device",
                              [](const QTemporaryDir& folder) {
                                  return folder.filePath(QStringLiteral("NUL"));
                              },
                              "该位置不是普通文件"},
                      Refusal{"ReadOnlyFile",
                              [](const QTemporaryDir& folder) {
                                  const QString path = folder.filePath(QStringLiteral("只读.txt"));
                                  writeFile(path, "old\r\n");
                                  SetFileAttributesW(nativePath(path).c_str(),
                                                     FILE_ATTRIBUTE_READONLY);
                                  return path;
                              },
                              "没有写入权限"}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return row.param.name; });

// Another program that holds the file locked for longer than a save takes makes the save
// fail after a bounded wait, with the file as it was and the laps kept for another try.
TEST_F(GbkLineAppenderWindowsTest, AFileLockedElsewhereFailsAfterAWait) {
    writeFile(path(), "old\r\n");
    const HANDLE other = CreateFileW(nativePath(path()).c_str(), GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    OVERLAPPED whole{};
    ASSERT_TRUE(LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole));

    const FileError error = appender.appendLines(path(), {QStringLiteral("计次")});
    EXPECT_TRUE(error);
    EXPECT_EQ(reasonOf(error), QStringLiteral("文件暂时被其他程序占用，请稍后再试"));

    UnlockFileEx(other, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(other);
    EXPECT_EQ(fileContents(path()), QByteArray("old\r\n"));
    const FileError retried = appender.appendLines(path(), {QStringLiteral("计次")});
    EXPECT_FALSE(retried) << reasonOf(retried).toStdString();
}

// Saves from two places at once take turns: every block arrives whole.
TEST_F(GbkLineAppenderWindowsTest, SavesAtTheSameTimeTakeTurns) {
    constexpr int Saves = 25;
    const QStringList one = {QStringLiteral("甲甲甲甲甲甲甲甲"), QStringLiteral("甲")};
    const QStringList other = {QStringLiteral("乙乙乙乙乙乙乙乙"), QStringLiteral("乙")};
    std::atomic<int> failures = 0;
    auto save = [&](const QStringList& lines) {
        GbkLineAppender own;
        for (int index = 0; index < Saves; ++index) {
            if (const FileError error = own.appendLines(path(), lines)) ++failures;
        }
    };
    std::thread first(save, one);
    std::thread second(save, other);
    first.join();
    second.join();

    EXPECT_EQ(failures, 0);
    const QByteArray oneBlock = encodeGbkLines(one);
    const QByteArray otherBlock = encodeGbkLines(other);
    QByteArray rest = fileContents(path());
    int blocks = 0;
    while (!rest.isEmpty()) {
        if (rest.startsWith(oneBlock)) {
            rest.remove(0, oneBlock.size());
        } else if (rest.startsWith(otherBlock)) {
            rest.remove(0, otherBlock.size());
        } else {
            FAIL() << "a block was cut after " << blocks << " blocks";
        }
        ++blocks;
    }
    EXPECT_EQ(blocks, 2 * Saves);
}

}  // namespace
