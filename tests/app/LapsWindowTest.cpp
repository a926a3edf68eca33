#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/LapsWindow.h"
#include "records/LapSheet.h"
#include "stopwatch/LapHistory.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Printers.h"

namespace {

constexpr std::int64_t Reset = -1;  // in a run of intervals: the clock was reset
constexpr int TimeColumn = static_cast<int>(LapSheet::Column::Time);
constexpr int MarkColumn = static_cast<int>(LapSheet::Column::Mark);
constexpr int NoteColumn = static_cast<int>(LapSheet::Column::Note);

// A laps window over a history that the test records laps into, as the main window does.
// Its steps are public, for the rows of the tables below.
class LapsWindowTest : public ::testing::Test {
public:
    void open() {
        window = std::make_unique<LapsWindow>(
            LapsWindow::Source{[this]() -> const LapHistory& { return history; },
                               [this] { return elapsed; },
                               [this](std::size_t lap, const QString& note) {
                                   notesTyped.emplace_back(lap, note);
                                   history.setNote(lap, note);
                               },
                               [] {}},
            messageBoxes);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A lap after the given interval, or a reset; shown in the window when it is open.
    void lap(std::int64_t interval) {
        if (interval == Reset) {
            elapsed = 0;
            history.startNewGroup();
        } else {
            elapsed += interval;
            history.record(durationText(elapsed), elapsed, QDateTime());
        }
        if (window) window->showLaps();
    }

    QTableView* table() const { return window->findChild<QTableView*>(QStringLiteral("lapTable")); }
    QModelIndex cell(int row, int column) const { return table()->model()->index(row, column); }
    QPoint centreOf(int row, int column) const {
        return table()->visualRect(cell(row, column)).center();
    }
    QScrollBar* rows() const { return table()->verticalScrollBar(); }
    QString copied() const { return QApplication::clipboard()->text(); }
    void press(QKeyCombination keys) const {
        QTest::keyClick(window->windowHandle(), keys.key(), keys.keyboardModifiers());
    }
    // Return in the editor: the delegate commits the note once the event is handled.
    void closeNoteEditor() const {
        QTest::keyClick(noteEditor(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([this] { return noteEditor() == nullptr; }));
    }
    // A widget's double-click in QTest is the second click alone.
    void doubleClick(int row, int column) const {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, centreOf(row, column));
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, centreOf(row, column));
    }
    // The note's editor, while one is open.
    QWidget* noteEditor() const {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus != table() && table()->isAncestorOf(focus) ? focus : nullptr;
    }

    LapHistory history;
    std::int64_t elapsed = 0;
    FakeMessageBoxes messageBoxes;
    std::vector<std::pair<std::size_t, QString>> notesTyped;
    std::unique_ptr<LapsWindow> window;
};

// What a row shows of its mark: its word and its colour.
using ShownMark = std::pair<QString, QVariant>;

struct MarksRun {
    const char* name;
    std::vector<std::int64_t> intervals;  // and resets
};

void PrintTo(const MarksRun& run, std::ostream* out) { *out << run.name; }

class LapsWindowMarksTest : public LapsWindowTest, public ::testing::WithParamInterface<MarksRun> {
protected:
    ShownMark markOf(int row) const {
        const QModelIndex index = cell(row, MarkColumn);
        return {index.data().toString(), index.data(Qt::BackgroundRole)};
    }
    std::vector<ShownMark> marks() const {
        std::vector<ShownMark> all;
        for (int row = 0; row < table()->model()->rowCount(); ++row) all.push_back(markOf(row));
        return all;
    }
};

// A view repaints only what the model tells it changed: each lap must tell every row whose
// mark it moved, and a lap that moves no other row's mark tells no row at all, so that it
// costs the same however many laps came before.
TEST_P(LapsWindowMarksTest, EveryMovedMarkIsToldAndOnlyALapThatMovesOneTellsAny) {
    open();
    QAbstractItemModel* model = table()->model();
    std::vector<ShownMark> seen;  // the marks as a view that follows the signals knows them
    int rowsTold = 0;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                     [&](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row) seen.push_back(markOf(row));
                     });
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                             seen[static_cast<std::size_t>(row)] = markOf(row);
                         }
                         rowsTold += bottomRight.row() - topLeft.row() + 1;
                     });
    for (const std::int64_t interval : GetParam().intervals) {
        const std::vector<ShownMark> before = marks();
        rowsTold = 0;
        lap(interval);
        const std::vector<ShownMark> after = marks();
        EXPECT_EQ(seen, after) << "after " << history.laps().size() << " laps";
        const bool movedEarlierMarks = !std::equal(before.begin(), before.end(), after.begin());
        if (!movedEarlierMarks) {
            EXPECT_EQ(rowsTold, 0) << "after " << history.laps().size() << " laps";
        }
    }
    for (std::size_t row = 0; row < history.laps().size(); ++row) {
        EXPECT_EQ(markOf(static_cast<int>(row)).first, LapSheet::markText(history.markOf(row)))
            << "lap " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LapsWindowMarksTest,
    ::testing::Values(
        MarksRun{"EachNewFastestOrSlowestTakesTheMark", {1000, 800, 1200, 900, 700, 1300, 1000}},
        MarksRun{"TiedLapsShareAMarkAndLoseItTogether", {1000, 1000, 500, 500, 1000, 300, 1500}},
        MarksRun{"OneLapApartFromEqualOnesMarksThemAll", {1000, 1000, 1000, 1500, 1000}},
        MarksRun{"AResetStartsAGroupThatLeavesTheLastOnesMarks",
                 {1000, 500, Reset, 700, 900, 600, Reset, Reset, 400}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LapsWindowTest, ShowsEachLapInTheSheetsColumnsWithItsMarkInColour) {
    open();
    lap(1000);
    lap(1500);
    lap(600);
    QAbstractItemModel* model = table()->model();
    ASSERT_EQ(model->rowCount(), 3);
    for (int column = 0; column < LapSheet::ColumnCount; ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(),
                  LapSheet::headers()[column]);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(cell(row, column).data().toString(),
                      LapSheet::row(history, static_cast<std::size_t>(row))[column]);
        }
    }
    EXPECT_FALSE(cell(0, TimeColumn).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(cell(1, TimeColumn).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0xF8, 0xD0, 0xD0));
    EXPECT_EQ(cell(2, TimeColumn).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0xC8, 0xF0, 0xC8));
    EXPECT_FALSE(cell(2, NoteColumn).data(Qt::BackgroundRole).isValid());
    for (int column = 0; column < LapSheet::ColumnCount; ++column) {
        EXPECT_EQ(model->flags(cell(0, column)).testFlag(Qt::ItemIsEditable), column == NoteColumn);
    }
}

// A note is typed into the row's note, however the editor was opened; Space never opens it,
// and a note left as it was is not typed again.
struct NoteRow {
    const char* name;
    std::function<void(LapsWindowTest&)> openEditor;
    int lap;
};

void PrintTo(const NoteRow& row, std::ostream* out) { *out << row.name; }

class LapsWindowNoteTest : public LapsWindowTest, public ::testing::WithParamInterface<NoteRow> {};

TEST_P(LapsWindowNoteTest, GoesToTheRowsNote) {
    for (int count = 0; count < 3; ++count) lap(1000);
    open();
    press(Qt::Key_Space);
    ASSERT_EQ(noteEditor(), nullptr);

    GetParam().openEditor(*this);
    ASSERT_NE(noteEditor(), nullptr);
    QTest::keyClicks(noteEditor(), QStringLiteral("bib 12"));
    closeNoteEditor();
    const auto lap = static_cast<std::size_t>(GetParam().lap);
    EXPECT_EQ(notesTyped, (std::vector<std::pair<std::size_t, QString>>{{lap, "bib 12"}}));
    EXPECT_EQ(cell(GetParam().lap, NoteColumn).data().toString(), "bib 12");

    GetParam().openEditor(*this);
    ASSERT_NE(noteEditor(), nullptr);
    closeNoteEditor();
    EXPECT_EQ(notesTyped.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, LapsWindowNoteTest,
                         ::testing::Values(
                             // The table's current row, which its focus put on the first lap.
                             NoteRow{"F2", [](LapsWindowTest& test) { test.press(Qt::Key_F2); }, 0},
                             NoteRow{"ADoubleClickOnAnotherCellOfTheRow",
                                     [](LapsWindowTest& test) { test.doubleClick(1, TimeColumn); },
                                     1}),
                         [](const auto& row) { return std::string(row.param.name); });

// The table's current row is where F2 types, not a choice of laps: only rows the user
// selected narrow the copy.
TEST_F(LapsWindowTest, CtrlCCopiesEveryLapUnlessTheUserSelectedSome) {
    for (int count = 0; count < 3; ++count) lap(1000);
    open();
    ASSERT_EQ(QApplication::focusWidget(), table());
    ASSERT_TRUE(table()->currentIndex().isValid());
    // Space is the stopwatch's lap here, not a choice of the current row.
    press(Qt::Key_Space);
    EXPECT_FALSE(table()->selectionModel()->hasSelection());
    press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(copied(), LapSheet::tabText(history, {0, 1, 2}));

    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, centreOf(1, TimeColumn));
    press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(copied(), LapSheet::tabText(history, {1}));
    EXPECT_EQ(table()->currentIndex(), cell(1, NoteColumn));
}

// Space presses a button that has the keyboard: a click leaves it with the table, where
// Space is a lap.
TEST_F(LapsWindowTest, AClickOnAButtonDoesItsWorkAndLeavesTheKeyboardWithTheTable) {
    lap(1000);
    open();
    ASSERT_EQ(QApplication::focusWidget(), table());
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    for (QPushButton* button : buttons) {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), table()) << button->text().toStdString();
        EXPECT_FALSE(window->keysTakenByControl()) << button->text().toStdString();
    }
    EXPECT_EQ(copied(), LapSheet::tabText(history, {0}));
    EXPECT_EQ(messageBoxes.fileDialogs.size(), 1u);
}

// Where the view is when a lap comes: at the bottom it shows the new lap; scrolled up, or
// while a note is typed, it stays where it was.
struct ScrollRow {
    const char* name;
    std::function<void(LapsWindowTest&)> before;
    bool follows;
};

void PrintTo(const ScrollRow& row, std::ostream* out) { *out << row.name; }

class LapsWindowScrollTest : public LapsWindowTest,
                             public ::testing::WithParamInterface<ScrollRow> {};

TEST_P(LapsWindowScrollTest, ANewLap) {
    for (int count = 0; count < 100; ++count) lap(1000);
    open();
    ASSERT_GT(rows()->maximum(), 0);
    ASSERT_EQ(rows()->value(), rows()->maximum()) << "a window opens on the latest laps";

    GetParam().before(*this);
    const int top = rows()->value();
    QWidget* editor = noteEditor();
    lap(1000);
    lap(1000);
    QApplication::processEvents();
    const QRect lastRow = table()->visualRect(cell(101, TimeColumn));
    EXPECT_EQ(table()->viewport()->rect().contains(lastRow), GetParam().follows);
    EXPECT_EQ(rows()->value(), GetParam().follows ? rows()->maximum() : top);
    EXPECT_EQ(noteEditor(), editor);
}

INSTANTIATE_TEST_SUITE_P(
    Views, LapsWindowScrollTest,
    ::testing::Values(ScrollRow{"AtTheBottomFollows", [](LapsWindowTest&) {}, true},
                      ScrollRow{"ScrolledUpStays",
                                [](LapsWindowTest& test) { test.rows()->setValue(40); }, false},
                      ScrollRow{"TypingANoteAtTheBottomStays",
                                [](LapsWindowTest& test) {
                                    test.table()->edit(test.cell(99, NoteColumn));
                                },
                                false}),
    [](const auto& row) { return std::string(row.param.name); });

// The columns are sized by the font, not by reading every lap: they still fit the widest
// cells of a long run, a lap number of five digits and times past 100 hours.
TEST_F(LapsWindowTest, OpensOnALongRunWithEachColumnWideEnoughForItsCells) {
    for (int count = 0; count < 10'000; ++count) lap(41'000);
    ASSERT_GE(elapsed, std::int64_t{100} * 3600 * 1000);
    lap(Reset);
    lap(2000);
    lap(60'000);
    open();
    QApplication::processEvents();
    QHeaderView* header = table()->horizontalHeader();
    // What sizing by the shown cells would give, as the view's own interface computes it.
    const QAbstractItemView* view = table();
    for (int column = 0; column < NoteColumn; ++column) {
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
        EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << column;
    }
}

}  // namespace
