#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/Accessibility.h"
#include "app/BigScreenWindow.h"
#include "app/MainWindow.h"
#include "app/RecordsNote.h"
#include "app/WebLinks.h"
#include "controls/button/KvoButton.h"
#include "controls/forms/Frame.h"
#include "controls/forms/Label.h"
#include "controls/forms/PictureBox.h"
#include "platform/system/FrameWakeup.h"
#include "platform/system/GbkLineAppender.h"
#include "platform/system/PreciseTimer.h"
#include "platform/system/ProgramDirectory.h"
#include "platform/system/RecordFileLocation.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/FakeServices.h"

namespace {

TEST_F(MainWindowTest, OpensAtRestWithTheTimeInRedOnTheBlueGradient) {
    open();
    EXPECT_EQ(window->windowTitle(), "Torvane专业计时器秒表");
    EXPECT_EQ(window->size(), QSize(728, 576));
    EXPECT_EQ(time(), "00:00:00.000");
    EXPECT_FALSE(control<Label>("Label1")->isVisibleTo(window.get()));
    EXPECT_FALSE(control<PreciseTimer>("Timer1")->isWaking());
    EXPECT_TRUE(messageBoxes.shown.empty());

    window->show();
    const QImage display = control<PictureBox>("Picture1")->image();
    EXPECT_EQ(display.size(), QSize(665, 129));
    EXPECT_EQ(display.pixelColor(664, 0), QColor(0x6B, 0x6B, 0xEA));
    EXPECT_EQ(display.pixelColor(664, 128).red() + 127, display.pixelColor(664, 128).blue());
    EXPECT_TRUE(hasRedText(display));
    for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(slotText(slot), "无记录");
    EXPECT_FALSE(control<Label>("Label28")->isVisibleTo(window.get()));
}

// Below 100 hours the time is printed as the layout has it; from 100 hours on it has an
// hour digit more than the box has room for, and is printed smaller, whole.
TEST_F(MainWindowTest, ATimeOfAHundredHoursOrMoreShowsWhole) {
    open();
    auto* display = control<PictureBox>("Picture1");
    PictureBox asLaidOut;
    asLaidOut.resize(display->size());
    asLaidOut.setPrintFont(display->printFont());
    const auto stopAfter = [this](double milliseconds) {
        window->StartClock();
        counter.advanceMilliseconds(milliseconds);
        window->StopClock();
    };

    stopAfter(100 * 3'600'000.0 - 1);
    ASSERT_EQ(time(), "99:59:59.999");
    asLaidOut.print(time());
    EXPECT_EQ(display->printedArea(), asLaidOut.printedArea());

    stopAfter(1);
    ASSERT_EQ(time(), "100:00:00.000");
    EXPECT_TRUE(QRectF(display->rect()).contains(display->printedArea()))
        << ::testing::PrintToString(display->printedArea());
}

struct LoadFailure {
    std::function<void(FakeCounter&)> breakCounter;
    const char* message;
};

void PrintTo(const LoadFailure& row, std::ostream* out) { *out << row.message; }

class MainWindowLoadFailureTest : public MainWindowTest,
                                  public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(MainWindowLoadFailureTest, ShowsTheFailingCallAndStopsLoading) {
    GetParam().breakCounter(counter);
    open();
    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_EQ(messageBoxes.shown[0].text, GetParam().message);
    EXPECT_EQ(messageBoxes.shown[0].caption, "Torvane专业计时器秒表");
    EXPECT_EQ(messageBoxes.shown[0].icon, MessageIcon::None);
    EXPECT_FALSE(control<PreciseTimer>("Timer1")->isEnabled());
    EXPECT_FALSE(hasRedText(control<PictureBox>("Picture1")->image()));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, MainWindowLoadFailureTest,
    ::testing::Values(LoadFailure{[](FakeCounter& c) { c.frequencyFails = true; },
                                  "QueryPerformanceFrequency failed!"},
                      LoadFailure{[](FakeCounter& c) { c.counterFails = true; },
                                  "QueryPerformanceCounter failed!"}));

// The clock's timer wakes once per display frame, so every reader ticks the clock first:
// a lap gets the time of its own moment, not of the last frame.
TEST_F(MainWindowTest, ALapRecordsTheTimeOfItsOwnMoment) {
    open();
    window->StartClock();
    counter.advanceMilliseconds(1234.5);
    window->RecordLap();
    EXPECT_EQ(slotText(1), "00:00:01.234");
    EXPECT_EQ(time(), "00:00:01.234");
    counter.advanceMilliseconds(0.5);
    window->RecordLap();
    EXPECT_EQ(slotText(2), "00:00:01.235");
}

TEST_F(MainWindowTest, TheTimerWakesOnlyWhileTheClockRuns) {
    open();
    auto* timer = control<PreciseTimer>("Timer1");
    EXPECT_FALSE(timer->isWaking());
    window->StartClock();
    EXPECT_TRUE(timer->isWaking());
    EXPECT_EQ(timer->wake(), PreciseTimer::Wake::EachFrame);
    EXPECT_TRUE(frames.isActive());
    window->StopClock();
    EXPECT_FALSE(timer->isWaking());
    EXPECT_FALSE(timer->isEnabled());
}

TEST_F(MainWindowTest, StopFreezesTheTimeAndContinuingDropsTheStoppedInterval) {
    open();
    window->StartClock();
    runFor(2000);
    window->StopClock();
    EXPECT_EQ(time(), "00:00:02.000");
    counter.advanceMilliseconds(10'000);
    window->StartClock();
    lapAfter(500);
    EXPECT_EQ(slotText(1), "00:00:02.500");
}

TEST_F(MainWindowTest, ResetZeroesTheClockButKeepsTheRecords) {
    open();
    window->StartClock();
    counter.advanceMilliseconds(3'723'456);  // as over a computer's sleep
    window->RecordLap();
    window->StopClock();
    window->ResetClock();
    EXPECT_EQ(time(), "00:00:00.000");
    EXPECT_EQ(slotText(1), "01:02:03.456");
    window->StartClock();
    lapAfter(7);
    EXPECT_EQ(slotText(2), "00:00:00.007");
}

TEST_F(MainWindowTest, TheTenthLapSavesOnceAndTheEleventhStartsOverWithoutSaving) {
    open();
    window->StartClock();
    for (int lap = 1; lap <= 10; ++lap) lapAfter(100);
    settle();
    ASSERT_EQ(fakeAppender.appends.size(), 1u);
    EXPECT_EQ(fakeAppender.appends[0].first, directory.filePath("保存的记录.txt"));
    EXPECT_EQ(fakeAppender.appends[0].second[11], "10：00:00:01.000");
    EXPECT_EQ(text("Label28"), "已保存");
    EXPECT_TRUE(control<Label>("Label28")->isVisibleTo(window.get()));

    lapAfter(100);
    settle();
    EXPECT_EQ(fakeAppender.appends.size(), 1u);
    EXPECT_EQ(slotText(1), "00:00:01.100");
    EXPECT_EQ(slotText(2), "无记录");
    EXPECT_FALSE(control<Label>("Label28")->isVisibleTo(window.get()));
}

// A tenth lap whose save fails (the user cancels the notice) keeps its block through the
// wrap, says so, and writes it before the next save's block: here the close's.
TEST_F(MainWindowTest, ATenthLapThatCannotBeSavedIsKeptThroughTheWrap) {
    fakeAppender.failure = {FileErrorReason::HeldByAnotherProgram};
    open();
    window->StartClock();
    for (int lap = 1; lap <= 10; ++lap) lapAfter(100);
    settle();
    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    messageBoxes.choose(1);
    EXPECT_EQ(text("Label28"), "1组记录待保存");

    lapAfter(100);
    EXPECT_EQ(slotText(1), "00:00:01.100");
    EXPECT_EQ(text("Label28"), "1组记录待保存");
    EXPECT_TRUE(control<Label>("Label28")->isVisibleTo(window.get()));

    fakeAppender.failure = {};
    window->close();
    settle();
    ASSERT_EQ(fakeAppender.appends.size(), 2u);
    EXPECT_EQ(fakeAppender.appends[0].second[11], "10：00:00:01.000");
    EXPECT_EQ(fakeAppender.appends[1].second[2], "1：00:00:01.100");
    EXPECT_EQ(ends, 1);
}

TEST_F(MainWindowTest, SavingAnEmptyTableOnlySaysThereIsNothingToSave) {
    open();
    window->SaveRecords();
    settle();
    EXPECT_TRUE(fakeAppender.appends.empty());
    EXPECT_EQ(text("Label28"), "无记录，无需保存");
    EXPECT_TRUE(control<Label>("Label28")->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, ALapIntoALaterSlotLeavesTheNoticeShown) {
    open();
    window->RecordLap();
    window->SaveRecords();
    settle();
    window->RecordLap();
    EXPECT_EQ(slotText(2), "00:00:00.000");
    EXPECT_TRUE(control<Label>("Label28")->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, AClickOnClearEmptiesTheTableWithoutSaving) {
    open();
    window->RecordLap();
    window->RecordLap();
    window->show();
    QTest::mouseClick(control<Label>("Label21"), Qt::LeftButton);
    for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(slotText(slot), "无记录");
    EXPECT_TRUE(fakeAppender.appends.empty());
    window->RecordLap();
    EXPECT_EQ(slotText(1), "00:00:00.000");
}

// A screen reader reads each slot with its number, as the record file writes it, and
// presses the clear label as a button.
TEST_F(MainWindowTest, AScreenReaderReadsTheSlotsWithTheirNumbersAndPressesClear) {
    open();
    window->show();
    window->StartClock();
    counter.advanceMilliseconds(1533);
    window->RecordLap();
    EXPECT_EQ(spoken(SlotLabelNames[0]), "1：00:00:01.533");
    EXPECT_EQ(spoken(SlotLabelNames[1]), "2：无记录");
    EXPECT_EQ(spoken(SlotLabelNames[9]), "10：无记录");

    EXPECT_EQ(accessible("Label21")->role(), QAccessible::Button);
    EXPECT_EQ(spoken("Label21"), "点击清空记录");
    press("Label21");
    EXPECT_EQ(spoken(SlotLabelNames[0]), "1：无记录");
    EXPECT_EQ(slotText(1), "无记录");
}

// The time is read from the stopwatch when asked: what the last frame showed.
TEST_F(MainWindowTest, AScreenReaderReadsTheRunningTime) {
    open();
    window->show();
    EXPECT_EQ(accessible("Picture1")->role(), QAccessible::StaticText);
    EXPECT_EQ(spoken("Picture1"), "00:00:00.000");
    window->StartClock();
    runFor(2000);
    EXPECT_EQ(time(), "00:00:02.000");
    EXPECT_EQ(spoken("Picture1"), "00:00:02.000");
}

TEST_F(MainWindowTest, ACloseRequestSavesOnceAndEndsTheProgram) {
    open();
    for (int lap = 0; lap < 3; ++lap) window->RecordLap();
    window->close();
    window->close();
    settle();
    EXPECT_EQ(fakeAppender.appends.size(), 1u);
    EXPECT_EQ(ends, 1);
}

TEST_F(MainWindowTest, ClosingWithAnEmptyTableWritesNothing) {
    open();
    window->closeProgram(CloseRequest::ByUser);
    settle();
    EXPECT_TRUE(fakeAppender.appends.empty());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endStatus, 0);
}

// A user told that the records cannot be saved may keep the program, and the records.
TEST_F(MainWindowTest, AUserMayKeepTheProgramOpenWhenTheCloseCannotSave) {
    fakeAppender.failure = {FileErrorReason::DiskFull};
    open();
    window->RecordLap();
    window->close();
    settle();
    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(messageBoxes.shown[0].text.contains("磁盘空间不足"));
    EXPECT_EQ(messageBoxes.choices, QStringList({"保存到其他文件…", "不保存，退出", "取消"}));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(slotText(1), "00:00:00.000");
    messageBoxes.choose(2);
    EXPECT_EQ(ends, 0);

    // Another close tries again, and the user may then end without the records.
    window->close();
    settle();
    EXPECT_EQ(messageBoxes.shown.size(), 2u);
    messageBoxes.choose(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endStatus, 0);
}

TEST_F(MainWindowTest, ASignalWhileTheUserIsAskedEndsTheProgramAsFailed) {
    fakeAppender.failure = {FileErrorReason::DiskFull};
    open();
    window->RecordLap();
    window->close();
    settle();
    ASSERT_TRUE(messageBoxes.offering());
    window->closeProgram(CloseRequest::Unattended);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endStatus, SaveAndClose::RecordsLostStatus);
    EXPECT_EQ(messageBoxes.shown.size(), 1u);
}

TEST_F(MainWindowTest, ASignalThatCannotSaveEndsWithoutAskingAndAsFailed) {
    fakeAppender.failure = {FileErrorReason::DiskFull};
    open();
    window->RecordLap();
    window->closeProgram(CloseRequest::Unattended);
    EXPECT_TRUE(messageBoxes.shown.empty());
    EXPECT_EQ(ends, 1);
    EXPECT_NE(endStatus, 0);
}

TEST_F(MainWindowTest, TheSaveButtonTellsWhereTheRecordsGo) {
    open();
    EXPECT_TRUE(control<KvoButton>("KvoButton6")
                    ->toolTip()
                    .contains(QDir::toNativeSeparators(recordFile.path)));
}

// The notes of both windows say where the records go and show whole in their windows,
// for the documents folder, which fills their room, and for a folder and a name far
// longer than it.
TEST_F(MainWindowTest, TheNotesTellWhereTheRecordsGoAndFitTheirWindows) {
    const QString documents = directory.filePath(DocumentsFolderName);
    const QString longFolder = directory.filePath(QString(40, u'长'));
    for (const RecordFileLocation& location :
         {RecordFileLocation{documents + "/保存的记录.txt", documents},
          RecordFileLocation{longFolder + u'/' + QString(40, u'名') + ".txt", {}}}) {
        recordFile = location;
        open();
        window->show();
        auto* mainNote = control<Label>("Label19");
        const RecordsNotes notes =
            recordsNotes(location, programDirectory(), mainNote->fontMetrics());
        EXPECT_EQ(mainNote->text(), notes.mainWindow);
        EXPECT_TRUE(window->rect().contains(mainNote->geometry()))
            << ::testing::PrintToString(mainNote->geometry());

        window->showBigScreen();
        auto* bigNote = window->bigScreen()->findChild<Label*>("Label27");
        EXPECT_EQ(bigNote->text(), notes.bigScreen);
        EXPECT_TRUE(bigNote->parentWidget()->rect().contains(bigNote->geometry()))
            << ::testing::PrintToString(bigNote->geometry());
        window->closeBigScreen();
    }
}

// A save that fails offers the same block to another file, on the real file system: the
// record file's folder is missing, the user picks another file.
class MainWindowSaveElsewhereTest : public MainWindowTest {
protected:
    void SetUp() override {
        appender = &realAppender;
        recordFile.path = directory.filePath("missing/保存的记录.txt");
        open();
        window->RecordLap();
        window->RecordLap();
    }

    QByteArray contents(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The bytes of the block that the failed save would have written.
    QByteArray failedBlock() const {
        return encodeGbkLines(
            recordBlock(localClock.date, localClock.time, window->stopwatch().laps().slotTexts()));
    }

    GbkLineAppender realAppender;
    const QString elsewhere = directory.filePath("elsewhere.txt");
};

TEST_F(MainWindowSaveElsewhereTest, TheSaveButtonPutsTheFailedBlockIntoTheChosenFile) {
    messageBoxes.chosenFiles = {elsewhere};
    window->SaveRecords();
    settle();
    messageBoxes.choose(0);
    settle();
    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(messageBoxes.shown[0].text.contains(QDir::toNativeSeparators(recordFile.path)));
    EXPECT_TRUE(messageBoxes.shown[0].text.contains("所在的文件夹不存在"));
    EXPECT_EQ(messageBoxes.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(messageBoxes.choices, QStringList({"保存到其他文件…", "取消"}));
    EXPECT_EQ(contents(elsewhere), failedBlock());
    EXPECT_EQ(text("Label28"), "已保存");
    EXPECT_EQ(slotText(2), "00:00:00.000");
}

TEST_F(MainWindowSaveElsewhereTest, CancellingTheFileDialogKeepsTheProgramAndTheTable) {
    window->close();
    settle();
    messageBoxes.choose(0);
    EXPECT_EQ(messageBoxes.fileDialogs.size(), 1u);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(slotText(2), "00:00:00.000");
    EXPECT_NE(text("Label28"), "已保存");
    EXPECT_FALSE(QFile::exists(elsewhere));
}

TEST_F(MainWindowSaveElsewhereTest, AnotherFileThatFailsTooIsNamedAndTheUserMayTryAgain) {
    QDir(directory.path()).mkdir("a folder");
    const QString folder = directory.filePath("a folder");
    messageBoxes.chosenFiles = {folder, elsewhere};
    window->close();
    settle();
    messageBoxes.choose(0);
    settle();
    ASSERT_EQ(messageBoxes.shown.size(), 2u);
    messageBoxes.choose(0);
    settle();
    EXPECT_TRUE(messageBoxes.shown[1].text.contains(QDir::toNativeSeparators(folder)));
    EXPECT_TRUE(messageBoxes.shown[1].text.contains("该位置是一个文件夹"));
    EXPECT_EQ(contents(elsewhere), failedBlock());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endStatus, 0);
}

struct Link {
    const char* label;
    QUrl page;
};

void PrintTo(const Link& row, std::ostream* out) { *out << row.label; }

class MainWindowLinkTest : public MainWindowTest, public ::testing::WithParamInterface<Link> {};

TEST_P(MainWindowLinkTest, AClickOpensThePageAndAFailureIsShownOncePerClick) {
    open();
    window->show();
    browser.works = false;
    QTest::mouseClick(control<Label>(GetParam().label), Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], GetParam().page);
    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_EQ(messageBoxes.shown[0].text, "调用浏览器错误！");
    EXPECT_EQ(messageBoxes.shown[0].caption, "错误：");
    EXPECT_EQ(messageBoxes.shown[0].icon, MessageIcon::Error);

    browser.works = true;
    QTest::mouseClick(control<Label>(GetParam().label), Qt::LeftButton);
    EXPECT_EQ(messageBoxes.shown.size(), 1u);
}

TEST_P(MainWindowLinkTest, AScreenReaderSeesALinkWhosePressOpensThePage) {
    open();
    window->show();
    EXPECT_EQ(accessible(GetParam().label)->role(), QAccessible::Link);
    press(GetParam().label);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Labels, MainWindowLinkTest,
                         ::testing::Values(Link{"Label27", SoftwareDownloadPage},
                                           Link{"Label29", SoftwareDownloadPage},
                                           Link{"Label30", SoftwareDownloadPage},
                                           Link{"Label31", CustomerServicePage}));

// The four stopwatch buttons after each command: visible and enabled, and the start
// button's caption.
struct ButtonStates {
    const char* after;
    std::function<void(MainWindow&)> commands;
    bool startShown, stopShown, lapEnabled, resetEnabled;
    const char* startCaption;
    bool running;
};

void PrintTo(const ButtonStates& row, std::ostream* out) { *out << row.after; }

class MainWindowButtonStateTest : public MainWindowTest,
                                  public ::testing::WithParamInterface<ButtonStates> {};

TEST_P(MainWindowButtonStateTest, FollowTheCommand) {
    open();
    window->show();
    GetParam().commands(*window);
    const auto shown = [this](const char* name) {
        auto* button = control<KvoButton>(name);
        return button->isVisible() && button->isEnabled();
    };
    EXPECT_EQ(shown("KvoButton1"), GetParam().startShown);
    EXPECT_EQ(shown("KvoButton2"), GetParam().stopShown);
    EXPECT_EQ(control<KvoButton>("KvoButton3")->isEnabled(), GetParam().lapEnabled);
    EXPECT_TRUE(control<KvoButton>("KvoButton3")->isVisible());
    EXPECT_EQ(control<KvoButton>("KvoButton4")->isEnabled(), GetParam().resetEnabled);
    EXPECT_EQ(control<KvoButton>("KvoButton1")->Caption(), GetParam().startCaption);
    EXPECT_EQ(window->stopwatch().state().running, GetParam().running);
    EXPECT_EQ(control<PreciseTimer>("Timer1")->isWaking(), GetParam().running);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MainWindowButtonStateTest,
    ::testing::Values(
        ButtonStates{"load", [](MainWindow&) {}, true, false, false, true, "开始计时", false},
        ButtonStates{"start", [](MainWindow& w) { w.StartClock(); }, false, true, true, false,
                     "开始计时", true},
        ButtonStates{"stop", [](MainWindow& w) { w.StartClock(), w.StopClock(); }, true, false,
                     true, true, "继续", false},
        ButtonStates{"reset", [](MainWindow& w) { w.StartClock(), w.StopClock(), w.ResetClock(); },
                     true, false, false, true, "开始计时", false},
        ButtonStates{"stop at rest", [](MainWindow& w) { w.StopClock(); }, true, false, true, true,
                     "继续", false},
        ButtonStates{"start again",
                     [](MainWindow& w) { w.StartClock(), w.StopClock(), w.StartClock(); }, false,
                     true, true, false, "继续", true}));

TEST_F(MainWindowTest, ADoubleClickOnTheLapButtonRecordsTwoLaps) {
    open();
    window->show();
    window->StartClock();
    auto* lapButton = control<KvoButton>("KvoButton3");
    // Through the window, as the window system delivers a double click.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       lapButton->mapTo(window.get(), lapButton->rect().center()));
    EXPECT_NE(slotText(2), "无记录");
    EXPECT_EQ(slotText(3), "无记录");
}

TEST_F(MainWindowTest, ARightOrMiddlePressRunsTheCommandToo) {
    open();
    window->show();
    QTest::mousePress(control<KvoButton>("KvoButton1"), Qt::RightButton);
    EXPECT_TRUE(window->stopwatch().state().running);
    QTest::mousePress(control<KvoButton>("KvoButton2"), Qt::MiddleButton);
    EXPECT_FALSE(window->stopwatch().state().running);
}

TEST_F(MainWindowTest, TheBigScreenButtonShowsOneWindowAndANewOneAfterItClosed) {
    open();
    window->show();
    QTest::mousePress(control<KvoButton>("KvoButton5"), Qt::LeftButton);
    QPointer<BigScreenWindow> first = window->bigScreen();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    QTest::mousePress(control<KvoButton>("KvoButton5"), Qt::LeftButton);
    EXPECT_EQ(window->bigScreen(), first);

    first->findChild<Frame*>("Frame1")->hide();
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    window->showBigScreen();
    ASSERT_TRUE(window->bigScreen());
    EXPECT_TRUE(window->bigScreen()->findChild<Frame*>("Frame1")->isVisible());
}

TEST_F(MainWindowTest, TheBigScreenMirrorsTheTimeAndTheRecords) {
    open();
    window->showBigScreen();
    auto* bigTime = window->bigScreen()->findChild<PictureBox*>("Picture1");
    const QImage atRest = bigTime->image();
    window->StartClock();
    lapAfter(1500);
    window->bigScreen()->MirrorMainWindow();
    EXPECT_NE(bigTime->image(), atRest);
    EXPECT_EQ(window->bigScreen()->findChild<Label*>("Label2")->text(), slotText(1));
}

// One wake-up of the frames ticks the clock and then mirrors it: the big screen shows the
// time of that frame, not of the one before.
TEST_F(MainWindowTest, TheBigScreenMirrorsTheTickOfTheSameFrame) {
    open();
    window->showBigScreen();
    window->StartClock();
    auto* bigTime = window->bigScreen()->findChild<PictureBox*>("Picture1");
    auto* mirror = window->bigScreen()->findChild<PreciseTimer*>("Timer1");
    QSignalSpy mirrored(mirror, &PreciseTimer::timeout);
    counter.advanceMilliseconds(1234);
    ASSERT_TRUE(mirrored.wait(1000));
    ASSERT_EQ(time(), "00:00:01.234");
    const QImage shown = bigTime->image();
    window->bigScreen()->MirrorMainWindow();
    EXPECT_EQ(bigTime->image(), shown);
}

}  // namespace
