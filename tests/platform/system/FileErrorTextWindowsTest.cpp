#include <gtest/gtest.h>
#include <windows.h>

#include <QRegularExpression>

#include "platform/system/FileErrorText.h"
#include "tests/support/Printers.h"

namespace {

struct Reason {
    DWORD error;
    const char* text;
};

void PrintTo(const Reason& row, std::ostream* out) { *out << "error " << row.error; }

class FileErrorTextWindowsTest : public ::testing::TestWithParam<Reason> {};

TEST_P(FileErrorTextWindowsTest, NamesTheCauseInChinese) {
    EXPECT_EQ(fileErrorText(static_cast<int>(GetParam().error)),
              QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    ErrorsOfAnAppend, FileErrorTextWindowsTest,
    ::testing::Values(Reason{ERROR_ACCESS_DENIED, "没有写入权限"},
                      Reason{ERROR_WRITE_PROTECT, "所在的磁盘有写保护"},
                      Reason{ERROR_DISK_FULL, "磁盘空间不足"},
                      Reason{ERROR_HANDLE_DISK_FULL, "磁盘空间不足"},
                      Reason{ERROR_PATH_NOT_FOUND, "所在的文件夹不存在"},
                      Reason{ERROR_BAD_NETPATH, "找不到所在的网络位置"},
                      Reason{ERROR_FILE_TOO_LARGE, "文件已达到允许的最大大小"},
                      Reason{ERROR_WRITE_FAULT, "读写磁盘时发生输入输出错误"},
                      Reason{ERROR_NOT_READY, "所在的设备未就绪"},
                      Reason{ERROR_FILENAME_EXCED_RANGE, "文件路径过长"},
                      Reason{ERROR_INVALID_NAME, "文件名或路径中有系统不允许的字符"},
                      Reason{ERROR_SHARING_VIOLATION, "文件暂时被其他程序占用，请稍后再试"},
                      Reason{ERROR_LOCK_VIOLATION, "文件暂时被其他程序占用，请稍后再试"},
                      Reason{ERROR_NETNAME_DELETED, "网络上的文件已失效，请重新打开所在的文件夹"},
                      Reason{ERROR_NOT_SUPPORTED, "所在的文件系统不支持此操作"},
                      Reason{ERROR_CALL_NOT_IMPLEMENTED, "系统错误（错误号 120）"},
                      Reason{0, "系统错误（错误号 0）"}));

// The system's own texts are English: any of them showing through would have letters.
TEST(FileErrorTextWindowsCoverageTest, EveryErrorNumberReadsInChinese) {
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]"));
    for (int error = 1; error < 1500; ++error) {
        const QString text = fileErrorText(error);
        EXPECT_FALSE(text.isEmpty()) << error;
        EXPECT_FALSE(text.contains(latinWord)) << error << ": " << text.toStdString();
    }
}

}  // namespace
