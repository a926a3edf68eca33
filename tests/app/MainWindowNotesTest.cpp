// Notes typed in the laps window outlive every close: those that no export holds go to a
// file of their own beside the record file, and the user is told where, or why not.

#include <QAbstractItemModel>
#include <QDir>
#include <QTableView>
#include <vector>

#include "app/LapsWindow.h"
#include "records/LapSheet.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/Files.h"

namespace {

constexpr int NoteColumn = static_cast<int>(LapSheet::Column::Note);
// Named by the run's start, which the fake local clock gives.
const QString NotesName = QStringLiteral("计次_20240307_140509_000.csv");

enum class Step { NoteOnFirst, NoteOnSecond, ClearFirst, Export };

class MainWindowNotesTest : public MainWindowTest {
protected:
    // Three laps, and the laps window open on them.
    void openWithLaps() {
        open();
        window->StartClock();
        for (int lap = 0; lap < 3; ++lap) lapAfter(1000);
        window->showLapsWindow();
    }

    // What the user does in the laps window: types into a note's cell, or exports.
    void take(Step step) {
        QAbstractItemModel* laps =
            window->lapsWindow()->findChild<QTableView*>("lapTable")->model();
        switch (step) {
            case Step::NoteOnFirst:
                ASSERT_TRUE(laps->setData(laps->index(0, NoteColumn), QStringLiteral("bib 7, 张")));
                return;
            case Step::NoteOnSecond:
                ASSERT_TRUE(laps->setData(laps->index(1, NoteColumn), QStringLiteral("bib 9")));
                return;
            case Step::ClearFirst:
                ASSERT_TRUE(laps->setData(laps->index(0, NoteColumn), QString()));
                return;
            case Step::Export:
                messageBoxes.chosenFiles.push_back(directory.filePath("导出.csv"));
                window->lapsWindow()->exportLaps();
                ASSERT_FALSE(fileContents(directory.filePath("导出.csv")).isEmpty());
                return;
        }
    }

    QStringList notesFiles() const {
        return QDir(directory.path()).entryList({QStringLiteral("计次_*.csv")}, QDir::Files);
    }
    // The notes file holds every lap with its note, as the laps window exports them.
    void expectNotesFileOfTheRun() const {
        ASSERT_EQ(notesFiles(), QStringList({NotesName}));
        const QByteArray bytes = fileContents(directory.filePath(NotesName));
        EXPECT_EQ(bytes, LapSheet::csv(window->stopwatch().history()));
        EXPECT_TRUE(bytes.contains("\"bib 7, 张\""));
    }
};

struct NotesCase {
    const char* name;
    std::vector<Step> steps;
    bool kept;  // whether the close writes a notes file
};

void PrintTo(const NotesCase& row, std::ostream* out) { *out << row.name; }

class MainWindowNotesCloseTest : public MainWindowNotesTest,
                                 public ::testing::WithParamInterface<NotesCase> {};

// A user's close writes the notes that no export holds and says where, once; the records
// are saved and the program ends as ever.
TEST_P(MainWindowNotesCloseTest, AUsersCloseKeepsTheNotesThatNoExportHolds) {
    openWithLaps();
    for (const Step step : GetParam().steps) take(step);
    window->close();
    window->close();
    settle();

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endStatus, 0);
    EXPECT_EQ(fakeAppender.appends.size(), 1u);
    if (!GetParam().kept) {
        EXPECT_EQ(notesFiles(), QStringList());
        EXPECT_TRUE(messageBoxes.shown.empty());
        return;
    }
    expectNotesFileOfTheRun();
    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(messageBoxes.shown[0].text.contains(
        QDir::toNativeSeparators(directory.filePath(NotesName))))
        << messageBoxes.shown[0].text.toStdString();
    EXPECT_EQ(messageBoxes.shown[0].icon, MessageIcon::None);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, MainWindowNotesCloseTest,
    ::testing::Values(NotesCase{"NoneTyped", {}, false},
                      NotesCase{"Typed", {Step::NoteOnFirst}, true},
                      NotesCase{"TypedThenExported", {Step::NoteOnFirst, Step::Export}, false},
                      NotesCase{"TypedAfterTheExport",
                                {Step::NoteOnFirst, Step::Export, Step::NoteOnSecond},
                                true},
                      // Nothing left to keep.
                      NotesCase{"TypedThenCleared", {Step::NoteOnFirst, Step::ClearFirst}, false}),
    [](const ::testing::TestParamInfo<NotesCase>& row) { return row.param.name; });

// A signal or the session's end asks nothing: the path goes to standard error.
TEST_F(MainWindowNotesTest, AnUnattendedCloseWritesTheNotesAndAsksNothing) {
    openWithLaps();
    take(Step::NoteOnFirst);
    testing::internal::CaptureStderr();
    window->closeProgram(CloseRequest::Unattended);
    // In the system's 8-bit encoding, which on Windows may hold no Chinese.
    const QByteArray said = QByteArray::fromStdString(testing::internal::GetCapturedStderr());

    EXPECT_EQ(endStatus, 0);
    EXPECT_TRUE(messageBoxes.shown.empty());
    expectNotesFileOfTheRun();
    EXPECT_TRUE(
        said.contains(QDir::toNativeSeparators(directory.filePath(NotesName)).toLocal8Bit()))
        << said.toStdString();
}

// Beside a record file whose folder is a file, no notes file can be written.
class MainWindowNotesFailureTest : public MainWindowNotesTest {
protected:
    void SetUp() override {
        writeFile(directory.filePath("文件"), "not a folder");
        recordFile = {directory.filePath("文件/保存的记录.txt"), {}};
    }
};

// The user is told why, and may keep the program open with the notes, or end without them.
TEST_F(MainWindowNotesFailureTest, AUserMayKeepTheProgramOpenWhenTheNotesCannotBeWritten) {
    openWithLaps();
    take(Step::NoteOnFirst);
    window->close();
    settle();
    ASSERT_EQ(messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(messageBoxes.shown[0].text.contains("所在的文件夹不存在"));
    EXPECT_EQ(messageBoxes.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(messageBoxes.choices, QStringList({"不保存备注，退出", "取消"}));
    messageBoxes.choose(1);
    settle();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(fakeAppender.appends.empty());

    // Another close tries again; ending without the notes then saves the records.
    window->close();
    settle();
    ASSERT_EQ(messageBoxes.shown.size(), 2u);
    messageBoxes.choose(0);
    settle();
    EXPECT_EQ(fakeAppender.appends.size(), 1u);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endStatus, 0);
}

// With nobody to ask, the reason goes to standard error and the program ends as failed,
// its records saved all the same.
TEST_F(MainWindowNotesFailureTest, AnUnattendedCloseThatCannotWriteTheNotesEndsAsFailed) {
    openWithLaps();
    take(Step::NoteOnFirst);
    testing::internal::CaptureStderr();
    window->closeProgram(CloseRequest::Unattended);
    const QByteArray said = QByteArray::fromStdString(testing::internal::GetCapturedStderr());

    EXPECT_TRUE(messageBoxes.shown.empty());
    EXPECT_EQ(fakeAppender.appends.size(), 1u);
    EXPECT_EQ(endStatus, SaveAndClose::RecordsLostStatus);
    EXPECT_TRUE(said.contains(QStringLiteral("所在的文件夹不存在").toLocal8Bit()))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("备注未能保存").toLocal8Bit())) << said.toStdString();
}

}  // namespace
