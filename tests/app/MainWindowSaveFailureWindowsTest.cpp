#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "platform/system/GbkLineAppender.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ReadOnlyMark.h"

namespace {

// Each way the record file can refuse a save, on the real file system.
struct SaveFailure {
    const char* name;
    std::function<QString(const QDir&)> prepare;  // gives the program's directory
    const char* reason;
};

void PrintTo(const SaveFailure& row, std::ostream* out) { *out << row.name; }

class MainWindowSaveFailureTest : public MainWindowTest,
                                  public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(MainWindowSaveFailureTest, NamesTheFileAndTheReasonAndKeepsTheTable) {
    GbkLineAppender realAppender;
    appender = &realAppender;
    const QString programDirectory = GetParam().prepare(QDir(directory.path()));
    const QString recordFilePath = programDirectory + "/保存的记录.txt";
    if (readOnlyMarkIgnored(recordFilePath)) {
        GTEST_SKIP() << "this user writes to files marked read-only";
    }
    window = std::make_unique<MainWindow>(
        MainWindow::Services{counter, localClock, realAppender, messageBoxes, browser,
                             RecordFileLocation{recordFilePath, {}}, [](int) {}, frames});
    window->RecordLap();
    window->SaveRecords();
    settle();

    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(messageBoxes.shown[0].text.contains(QDir::toNativeSeparators(recordFilePath)));
    EXPECT_TRUE(messageBoxes.shown[0].text.contains(GetParam().reason));
    EXPECT_EQ(messageBoxes.shown[0].icon, MessageIcon::Error);
    EXPECT_NE(text("Label28"), "已保存");
    EXPECT_EQ(slotText(1), "00:00:00.000");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, MainWindowSaveFailureTest,
    ::testing::Values(SaveFailure{"ReadOnlyFile",
                                  [](const QDir& root) {
                                      const QString file = root.filePath("保存的记录.txt");
                                      QFile old(file);
                                      if (old.open(QIODevice::WriteOnly)) old.write("old\r\n");
                                      old.close();
                                      SetFileAttributesW(
                                          QDir::toNativeSeparators(file).toStdWString().c_str(),
                                          FILE_ATTRIBUTE_READONLY);
                                      return root.path();
                                  },
                                  "没有写入权限"},
                      SaveFailure{"DirectoryInThePlaceOfTheFile",
                                  [](const QDir& root) {
                                      root.mkdir("保存的记录.txt");
                                      return root.path();
                                  },
                                  "该位置是一个文件夹"}),
    [](const ::testing::TestParamInfo<SaveFailure>& row) { return row.param.name; });

}  // namespace
