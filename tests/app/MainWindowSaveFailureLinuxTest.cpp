#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "platform/system/GbkLineAppender.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// Each way the record file can refuse a save, on the real file system.
struct SaveFailure {
    const char* name;
    std::function<QString(const QDir&)> prepare;  // gives the program's directory
    const char* reason;
    bool withoutRootRights = false;  // root would write to a read-only directory anyway
};

void PrintTo(const SaveFailure& row, std::ostream* out) { *out << row.name; }

class MainWindowSaveFailureTest : public MainWindowTest,
                                  public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(MainWindowSaveFailureTest, NamesTheFileAndTheReasonAndKeepsTheTable) {
    GbkLineAppender realAppender;
    appender = &realAppender;
    const QString programDirectory = GetParam().prepare(QDir(directory.path()));
    window = std::make_unique<MainWindow>(MainWindow::Services{
        counter, localClock, realAppender, messageBoxes, browser,
        RecordFileLocation{programDirectory + "/保存的记录.txt", {}}, [](int) {}, frames});
    window->RecordLap();

    // For every thread of the process: the save runs on the record writer's.
    const bool dropRights = GetParam().withoutRootRights && geteuid() == 0;
    if (dropRights) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    window->SaveRecords();
    settle();
    if (dropRights) {
        ASSERT_EQ(seteuid(0), 0);
    }

    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(messageBoxes.shown[0].text.contains(programDirectory + "/保存的记录.txt"));
    EXPECT_TRUE(messageBoxes.shown[0].text.contains(GetParam().reason));
    EXPECT_EQ(messageBoxes.shown[0].icon, MessageIcon::Error);
    EXPECT_NE(text("Label28"), "已保存");
    EXPECT_EQ(slotText(1), "00:00:00.000");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, MainWindowSaveFailureTest,
    ::testing::Values(SaveFailure{"ReadOnlyDirectory",
                                  [](const QDir& root) {
                                      const auto readOnly = QFile::ReadOwner | QFile::ExeOwner |
                                                            QFile::ReadOther | QFile::ExeOther;
                                      QFile::setPermissions(root.path(),
                                                            readOnly | QFile::WriteOwner);
                                      root.mkdir("locked");
                                      QFile::setPermissions(root.filePath("locked"), readOnly);
                                      return root.filePath("locked");
                                  },
                                  "没有写入权限", true},
                      SaveFailure{"DirectoryInThePlaceOfTheFile",
                                  [](const QDir& root) {
                                      root.mkdir("保存的记录.txt");
                                      return root.path();
                                  },
                                  "该位置是一个文件夹"},
                      SaveFailure{"DeviceInThePlaceOfTheFile",
                                  [](const QDir& root) {
                                      QFile::link("/dev/full", root.filePath("保存的记录.txt"));
                                      return root.path();
                                  },
                                  "该位置不是普通文件"}),
    [](const ::testing::TestParamInfo<SaveFailure>& row) { return row.param.name; });

}  // namespace
