#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>

#include "app/LapsWindow.h"
#include "app/MainWindow.h"
#include "controls/forms/Label.h"
#include "records/LapSheet.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// The right-click menu on the slots lists the keys of its entries: they act while it is
// open too, and close it as a click on the entry does.
struct MenuKeyRow {
    const char* name;
    QKeyCombination keys;
    std::function<bool(const MainWindow&)> done;
};

void PrintTo(const MenuKeyRow& row, std::ostream* out) { *out << row.name; }

class MainWindowSlotsMenuTest : public MainWindowTest,
                                public ::testing::WithParamInterface<MenuKeyRow> {};

TEST_P(MainWindowSlotsMenuTest, AKeyItListsActsWhileItIsOpenAndClosesIt) {
    open();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->RecordLap();
    QApplication::clipboard()->clear();

    // The menu runs its own event loop: the key comes from within it.
    bool menuOpened = false;
    bool closedByTheKey = false;
    QTimer::singleShot(0, window.get(), [&] {
        QWidget* menu = QApplication::activePopupWidget();
        menuOpened = menu != nullptr;
        if (!menu) return;
        QTest::keyClick(menu->windowHandle(), GetParam().keys.key(),
                        GetParam().keys.keyboardModifiers());
        closedByTheKey = QApplication::activePopupWidget() == nullptr;
        // A menu left open would hold the test for ever.
        if (!closedByTheKey) menu->close();
    });
    auto* slot = control<Label>(SlotLabelNames[0]);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 slot->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(slot, &rightClick);

    ASSERT_TRUE(menuOpened);
    EXPECT_TRUE(closedByTheKey);
    EXPECT_TRUE(GetParam().done(*window));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowSlotsMenuTest,
    ::testing::Values(MenuKeyRow{"CtrlLOpensTheLapsWindow", Qt::CTRL | Qt::Key_L,
                                 [](const MainWindow& main) {
                                     return main.lapsWindow() && main.lapsWindow()->isVisible();
                                 }},
                      MenuKeyRow{"CtrlCCopiesTheSlots", Qt::CTRL | Qt::Key_C,
                                 [](const MainWindow& main) {
                                     return QApplication::clipboard()->text() ==
                                            LapSheet::slotsTabText(
                                                main.stopwatch().laps().slotTexts());
                                 }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
