#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "platform/system/GbkLineAppender.h"
#include "tests/app/MainWindowSaveFailure.h"

TEST_P(MainWindowSaveFailureTest, NamesTheFileAndTheReasonAndKeepsTheTable) {
    GbkLineAppender realAppender;
    appender = &realAppender;
    const QString recordFilePath = GetParam().prepare(QDir(directory.path())) + "/保存的记录.txt";
    window = std::make_unique<MainWindow>(
        MainWindow::Services{counter, localClock, realAppender, messageBoxes, browser,
                             RecordFileLocation{recordFilePath, {}}, [](int) {}, frames});
    window->RecordLap();
    GetParam().saveAsUser(recordFilePath, [this] {
        window->SaveRecords();
        settle();
    });
    if (IsSkipped() || HasFatalFailure()) return;

    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(messageBoxes.shown[0].text.contains(QDir::toNativeSeparators(recordFilePath)));
    EXPECT_TRUE(messageBoxes.shown[0].text.contains(GetParam().reason));
    EXPECT_EQ(messageBoxes.shown[0].icon, MessageIcon::Error);
    EXPECT_NE(text("Label28"), "已保存");
    EXPECT_EQ(slotText(1), "00:00:00.000");
}
