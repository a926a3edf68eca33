#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cerrno>

#include "platform/system/FileErrorText.h"
#include "tests/support/Printers.h"

namespace {

struct Reason {
    int error;
    const char* text;
};

void PrintTo(const Reason& row, std::ostream* out) { *out << "errno " << row.error; }

class FileErrorTextTest : public ::testing::TestWithParam<Reason> {};

TEST_P(FileErrorTextTest, NamesTheCauseInChinese) {
    EXPECT_EQ(fileErrorText(GetParam().error), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    ErrorsOfAnAppend, FileErrorTextTest,
    ::testing::Values(
        Reason{EACCES, "没有写入权限"}, Reason{EPERM, "没有写入权限"},
        Reason{EROFS, "所在的文件系统是只读的"}, Reason{EISDIR, "该位置是一个文件夹"},
        Reason{ENOSPC, "磁盘空间不足"}, Reason{EDQUOT, "磁盘配额已用完"},
        Reason{ENOENT, "所在的文件夹不存在"}, Reason{ENOTDIR, "所在的文件夹不存在"},
        Reason{EFBIG, "文件已达到允许的最大大小"}, Reason{EIO, "读写磁盘时发生输入输出错误"},
        Reason{EMFILE, "本程序打开的文件过多"}, Reason{ENFILE, "系统打开的文件过多"},
        Reason{ENAMETOOLONG, "文件路径过长"}, Reason{ELOOP, "路径中的符号链接过多，可能形成了循环"},
        Reason{ETXTBSY, "该文件正作为程序运行"}, Reason{EINTR, "操作被中断"},
        Reason{ENXIO, "该位置对应的设备不存在"},
        Reason{EWOULDBLOCK, "文件暂时被其他程序占用，请稍后再试"}, Reason{ENOMEM, "内存不足"},
        Reason{ENOLCK, "无法锁定文件"}, Reason{EXDEV, "系统错误（错误号 18）"},
        Reason{0, "系统错误（错误号 0）"}, Reason{4321, "系统错误（错误号 4321）"}));

// The system's own texts are English: any of them showing through would have letters.
TEST(FileErrorTextCoverageTest, EveryErrorNumberReadsInChinese) {
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]"));
    for (int error = 1; error < 256; ++error) {
        const QString text = fileErrorText(error);
        EXPECT_FALSE(text.isEmpty()) << error;
        EXPECT_FALSE(text.contains(latinWord)) << error << ": " << text.toStdString();
    }
}

}  // namespace
