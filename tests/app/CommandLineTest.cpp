#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <optional>

#include "app/CommandLine.h"
#include "tests/support/Printers.h"

namespace {

struct Arguments {
    const char* name;
    QStringList arguments;
    CommandLine::Request request;
    QString recordFile;
    std::optional<int> bigScreenScreen{};
};

void PrintTo(const Arguments& row, std::ostream* out) { *out << row.name; }

class CommandLineRequestTest : public ::testing::TestWithParam<Arguments> {};

TEST_P(CommandLineRequestTest, TellsWhatTheArgumentsAskFor) {
    CommandLine commandLine(QStringList{"torvane-stopwatch"} + GetParam().arguments);
    EXPECT_EQ(commandLine.request(), GetParam().request);
    EXPECT_EQ(commandLine.recordFile(), GetParam().recordFile);
    EXPECT_EQ(commandLine.bigScreenScreen(), GetParam().bigScreenScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineRequestTest,
    ::testing::Values(
        Arguments{"Nothing", {}, CommandLine::Request::Run, {}},
        Arguments{
            "RecordFile", {"--record-file", "/tmp/a.txt"}, CommandLine::Request::Run, "/tmp/a.txt"},
        Arguments{
            "RecordFileWithEquals", {"--record-file=b.txt"}, CommandLine::Request::Run, "b.txt"},
        Arguments{
            "BigScreenScreen", {"--big-screen-screen", "2"}, CommandLine::Request::Run, {}, 2},
        Arguments{"BigScreenScreenWithEquals",
                  {"--big-screen-screen=1", "--record-file", "c.txt"},
                  CommandLine::Request::Run,
                  "c.txt",
                  1},
        Arguments{"QtsOwnOptionsAreLeftToQt",
                  {"-platform", "xcb", "-reverse", "--display", ":1"},
                  CommandLine::Request::Run,
                  {}},
        Arguments{"Help", {"--help"}, CommandLine::Request::Help, {}},
        Arguments{"ShortHelp", {"-h"}, CommandLine::Request::Help, {}},
        Arguments{"Version", {"--version"}, CommandLine::Request::Version, {}},
        Arguments{"UnknownOption", {"--bogus"}, CommandLine::Request::Error, {}},
        Arguments{"RecordFileWithoutAPath", {"--record-file"}, CommandLine::Request::Error, {}},
        Arguments{"StrayArgument", {"laps.txt"}, CommandLine::Request::Error, {}},
        Arguments{
            "BigScreenScreenNought", {"--big-screen-screen", "0"}, CommandLine::Request::Error, {}},
        Arguments{"BigScreenScreenWithoutANumber",
                  {"--big-screen-screen"},
                  CommandLine::Request::Error,
                  {}}),
    [](const ::testing::TestParamInfo<Arguments>& row) { return row.param.name; });

TEST(CommandLineTest, HelpTellsTheShortcutsTheOptionsAndWhereTheRecordsGo) {
    CommandLine commandLine({"torvane-stopwatch", "--help"});
    const QString path = QStringLiteral("/home/u/文档/保存的记录.txt");
    const QString help = commandLine.helpText(path);
    for (const char* expected : {"F5", "F6", "Space", "Delete", "Ctrl+S", "F11", "Shift+F11", "Esc",
                                 "--record-file", "--big-screen-screen", "--version"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(expected))) << expected;
    }
    // As the system writes paths: with backslashes on Windows.
    EXPECT_TRUE(help.contains(QDir::toNativeSeparators(path)));
    // Qt's own options stay hidden; a path shown above may hold the word, an option line not.
    EXPECT_FALSE(help.contains(QRegularExpression(QStringLiteral(R"(\s-{1,2}platform\b)"))));
}

// Each mistake is named in Chinese, as the rest of the program speaks. A record file that
// the system cannot name is refused at start, not at the first save: a name longer than
// any system takes, or a path of short names longer than any system takes.
TEST(CommandLineTest, TheErrorNamesTheProblem) {
    const QString folder = QDir::tempPath();
    const QString longName = folder + u'/' + QString(256, u'a');
    QString longPath = folder;
    while (longPath.size() < 4096) longPath += u'/' + QString(99, u'b');
    const struct {
        QStringList arguments;
        QString problem;
    } rows[] = {
        {{"--bogus"}, "未知的选项：bogus"},
        {{"x.txt"}, "多余的参数：“x.txt”"},
        {{""}, "多余的参数：“”"},
        {{"--record-file"}, "“--record-file”后面缺少值"},
        {{"--big-screen-screen", "0"},
         "“--big-screen-screen”的值“0”不是屏幕的编号，应为从1数起的整数"},
        {{"--big-screen-screen", "-1"},
         "“--big-screen-screen”的值“-1”不是屏幕的编号，应为从1数起的整数"},
        {{"--big-screen-screen", "第二"},
         "“--big-screen-screen”的值“第二”不是屏幕的编号，应为从1数起的整数"},
        {{"--record-file", folder},
         QStringLiteral("“%1”是一个文件夹，不能作为记录文件")
             .arg(QDir::toNativeSeparators(folder))},
        {{"--record-file", longName},
         QStringLiteral("“%1”中有文件夹名或文件名过长，系统无法打开，不能作为记录文件")
             .arg(QDir::toNativeSeparators(longName))},
        {{"--record-file", longPath},
         QStringLiteral("“%1”的路径过长，系统无法打开，不能作为记录文件")
             .arg(QDir::toNativeSeparators(longPath))},
    };
    for (const auto& row : rows) {
        const CommandLine commandLine(QStringList{"torvane-stopwatch"} + row.arguments);
        EXPECT_EQ(commandLine.request(), CommandLine::Request::Error) << row.problem.toStdString();
        EXPECT_EQ(commandLine.errorText(),
                  "torvane-stopwatch：" + row.problem + "\n使用 --help 查看可用的选项。\n");
    }
}

TEST(CommandLineTest, TheVersionIsTheProjects) {
    EXPECT_EQ(CommandLine::versionText(), "Torvane专业计时器秒表 " TORVANE_VERSION "\n");
}

}  // namespace
