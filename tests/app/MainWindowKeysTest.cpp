#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <ostream>
#include <string>
#include <vector>

#include "app/BigScreenWindow.h"
#include "app/LapsWindow.h"
#include "app/MainWindow.h"
#include "platform/system/PreciseTimer.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// The keys beyond the four queued ones act in either window, and not while a message
// box is open. Each row starts with one lap recorded and the big screen open or not.
struct ShortcutRow {
    const char* name;
    QKeyCombination key;
    bool fromBigScreen;
    bool saves;
    bool bigScreenOpenAfter;
};

void PrintTo(const ShortcutRow& row, std::ostream* out) { *out << row.name; }

class MainWindowCommandKeyTest : public MainWindowTest,
                                 public ::testing::WithParamInterface<ShortcutRow> {
protected:
    void SetUp() override {
        open();
        window->show();
        window->RecordLap();
        if (GetParam().fromBigScreen) window->showBigScreen();
        front =
            GetParam().fromBigScreen ? static_cast<QWidget*>(window->bigScreen()) : window.get();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front));
        front->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front));
    }

    // Through the window, as the window system hands keys to the program.
    void press(QWidget* target) {
        QTest::keyClick(target->windowHandle(), GetParam().key.key(),
                        GetParam().key.keyboardModifiers());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* front = nullptr;
};

TEST_P(MainWindowCommandKeyTest, ActsInEitherWindow) {
    press(front);
    settle();
    EXPECT_EQ(fakeAppender.appends.size(), GetParam().saves ? 1u : 0u);
    EXPECT_EQ(window->bigScreen() && window->bigScreen()->isVisible(),
              GetParam().bigScreenOpenAfter);
}

TEST_P(MainWindowCommandKeyTest, WaitsWhileAMessageBoxIsOpen) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("box"), QStringLiteral("open"));
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    press(&box);
    press(front);
    settle();
    EXPECT_TRUE(fakeAppender.appends.empty());
    EXPECT_EQ(window->bigScreen() != nullptr, GetParam().fromBigScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowCommandKeyTest,
    ::testing::Values(ShortcutRow{"CtrlS_main", Qt::CTRL | Qt::Key_S, false, true, false},
                      ShortcutRow{"CtrlS_bigScreen", Qt::CTRL | Qt::Key_S, true, true, true},
                      ShortcutRow{"F11_main", QKeyCombination(Qt::Key_F11), false, false, true},
                      ShortcutRow{"F11_bigScreen", QKeyCombination(Qt::Key_F11), true, false, true},
                      // Shift+F11 moves an open big screen and opens none.
                      ShortcutRow{"ShiftF11_main", Qt::SHIFT | Qt::Key_F11, false, false, false},
                      ShortcutRow{"ShiftF11_bigScreen", Qt::SHIFT | Qt::Key_F11, true, false, true},
                      ShortcutRow{"Esc_main", QKeyCombination(Qt::Key_Escape), false, false, false},
                      ShortcutRow{"Esc_bigScreen", QKeyCombination(Qt::Key_Escape), true, false,
                                  false}),
    [](const auto& row) { return std::string(row.param.name); });

// A key event as the window system hands it to the program, at a window-system time.
struct KeyEvent {
    QEvent::Type type;
    Qt::Key key;
    ulong time;
    bool markedRepeat = false;
};

KeyEvent press(Qt::Key key, ulong time) { return {QEvent::KeyPress, key, time}; }
KeyEvent release(Qt::Key key, ulong time) { return {QEvent::KeyRelease, key, time}; }
KeyEvent markedPress(Qt::Key key, ulong time) { return {QEvent::KeyPress, key, time, true}; }

class MainWindowKeyEventTest : public MainWindowTest {
protected:
    void SetUp() override {
        open();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // As Qt delivers the window system's key events to a window: a press goes to the
    // shortcuts first and on to the window only if no shortcut takes it.
    void send(const KeyEvent& sent, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        sendTo(window->windowHandle(), sent, modifiers);
    }
    void sendTo(QWindow* target, const KeyEvent& sent,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (sent.type == QEvent::KeyPress &&
            qt_sendShortcutOverrideEvent(target, sent.time, sent.key, modifiers, QString(),
                                         sent.markedRepeat)) {
            return;
        }
        QKeyEvent event(sent.type, sent.key, modifiers, QString(), sent.markedRepeat);
        event.setTimestamp(sent.time);
        QCoreApplication::sendEvent(target, &event);
    }

    // The event loop's pass tells the last release (it might have been an auto-repeat
    // until then), and the poll runs what was let go of.
    void pollKeys() {
        QCoreApplication::processEvents();
        emit control<PreciseTimer>("Timer2")->timeout();
    }
};

// A held key reaches the program as further presses (X11, asked for detectable
// auto-repeat), as presses marked as repeats (Windows), or as pairs of release and press
// of one time; its shortcut is activated by each.
struct HeldKeys {
    const char* name;
    std::vector<KeyEvent> events;
    std::size_t saves;
};

void PrintTo(const HeldKeys& row, std::ostream* out) { *out << row.name; }

class MainWindowHeldKeyTest : public MainWindowKeyEventTest,
                              public ::testing::WithParamInterface<HeldKeys> {};

TEST_P(MainWindowHeldKeyTest, AHeldCtrlSSavesOnce) {
    window->RecordLap();
    for (const KeyEvent& event : GetParam().events) send(event, Qt::ControlModifier);
    settle();
    EXPECT_EQ(fakeAppender.appends.size(), GetParam().saves);
}

constexpr Qt::Key S = Qt::Key_S;

INSTANTIATE_TEST_SUITE_P(
    Holds, MainWindowHeldKeyTest,
    ::testing::Values(
        HeldKeys{"RepeatsAsPresses",
                 {press(S, 1), press(S, 500), press(S, 530), press(S, 560), release(S, 600)},
                 1},
        HeldKeys{"RepeatsMarked",
                 {press(S, 1), markedPress(S, 500), markedPress(S, 530), release(S, 600)},
                 1},
        HeldKeys{"RepeatsAsPairs",
                 {press(S, 1), release(S, 500), press(S, 500), release(S, 530), press(S, 530),
                  release(S, 600)},
                 1},
        HeldKeys{
            "PressedTwice", {press(S, 1), release(S, 100), press(S, 200), release(S, 300)}, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// A Delete is judged as it goes down: pressed while the clock runs, it is dropped, and the
// stop that follows keeps the time measured.
struct DeleteRow {
    const char* name;
    bool stoppedFirst;
    std::vector<KeyEvent> events;  // then one poll of the keys
    const char* timeAfter;
};

void PrintTo(const DeleteRow& row, std::ostream* out) { *out << row.name; }

class MainWindowDeleteKeyTest : public MainWindowKeyEventTest,
                                public ::testing::WithParamInterface<DeleteRow> {};

TEST_P(MainWindowDeleteKeyTest, ResetsOnlyWhatWasStoppedAsItWentDown) {
    window->StartClock();
    runFor(1000);
    if (GetParam().stoppedFirst) window->StopClock();
    for (const KeyEvent& event : GetParam().events) send(event);
    pollKeys();
    EXPECT_FALSE(window->stopwatch().state().running);
    EXPECT_EQ(time(), GetParam().timeAfter);
}

constexpr Qt::Key F6 = Qt::Key_F6;
constexpr Qt::Key Delete = Qt::Key_Delete;

INSTANTIATE_TEST_SUITE_P(
    Keys, MainWindowDeleteKeyTest,
    ::testing::Values(
        DeleteRow{
            "PressedWhileStopped", true, {press(Delete, 1), release(Delete, 100)}, "00:00:00.000"},
        DeleteRow{"PressedWhileRunningThenF6",
                  false,
                  {press(Delete, 1), release(Delete, 100), press(F6, 200), release(F6, 300)},
                  "00:00:01.000"},
        DeleteRow{"TappedWhileF6IsHeld",
                  false,
                  {press(F6, 1), press(Delete, 100), release(Delete, 200), release(F6, 300)},
                  "00:00:01.000"}),
    [](const auto& row) { return std::string(row.param.name); });

// While a dialog of the program has the keyboard, here in a field that takes a file name,
// F5 and F6 still start and stop the clock at once; Space and Delete are the field's.
TEST_F(MainWindowKeyEventTest, InADialogOnlyF5AndF6ReachTheStopwatch) {
    QDialog dialog(window.get());
    QLineEdit field(&dialog);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field.setFocus();
    QWindow* target = dialog.windowHandle();
    auto tap = [&](Qt::Key key, ulong time) {
        sendTo(target, ::press(key, time));
        sendTo(target, ::release(key, time + 50));
        pollKeys();
    };
    tap(Qt::Key_F5, 1);
    EXPECT_TRUE(window->stopwatch().state().running);
    runFor(1000);
    tap(Qt::Key_Space, 200);
    tap(Qt::Key_F6, 400);
    EXPECT_FALSE(window->stopwatch().state().running);
    tap(Qt::Key_Delete, 600);
    EXPECT_EQ(slotText(1), "无记录");
    EXPECT_EQ(time(), "00:00:01.000");

    // Back in the main window, the next Space is one lap.
    dialog.close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    send(::press(Qt::Key_Space, 800));
    send(::release(Qt::Key_Space, 850));
    pollKeys();
    EXPECT_EQ(slotText(1), "00:00:01.000");
    EXPECT_EQ(slotText(2), "无记录");
}

// In the laps window the four keys act as in the other two while the lap table has the
// keyboard; a note being typed or a focused button keeps Space and Delete for itself.
TEST_F(MainWindowKeyEventTest, InTheLapsWindowTheKeysActUnlessANoteOrAButtonHasThem) {
    window->showLapsWindow();
    LapsWindow* laps = window->lapsWindow();
    ASSERT_NE(laps, nullptr);
    laps->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(laps));
    auto* table = laps->findChild<QTableView*>(QStringLiteral("lapTable"));
    ASSERT_EQ(QApplication::focusWidget(), table);
    QWindow* target = laps->windowHandle();
    ulong at = 1;
    auto tap = [&](Qt::Key key) {
        sendTo(target, ::press(key, at));
        sendTo(target, ::release(key, at + 50));
        at += 100;
        pollKeys();
    };
    tap(Qt::Key_F5);
    runFor(1000);
    tap(Qt::Key_Space);
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 2).data().toString(), "00:00:01.000");

    table->edit(table->model()->index(0, 6));
    ASSERT_NE(QApplication::focusWidget(), table);
    tap(Qt::Key_Space);
    tap(Qt::Key_F6);
    tap(Qt::Key_Delete);
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_FALSE(window->stopwatch().state().running);
    EXPECT_EQ(time(), "00:00:01.000");

    laps->findChild<QPushButton*>()->setFocus();
    tap(Qt::Key_Space);
    tap(Qt::Key_Delete);
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(time(), "00:00:01.000");
}

// Kept on top, the big screen would hide a laps window opened from it.
TEST_F(MainWindowKeyEventTest, CtrlLOnTheBigScreenKeptOnTopOpensTheLapsWindowAboveIt) {
    window->showBigScreen();
    BigScreenWindow* big = window->bigScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(big));
    big->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, true);
    sendTo(big->windowHandle(), ::press(Qt::Key_L, 1), Qt::ControlModifier);
    sendTo(big->windowHandle(), ::release(Qt::Key_L, 50), Qt::ControlModifier);
    ASSERT_NE(window->lapsWindow(), nullptr);
    EXPECT_TRUE(window->lapsWindow()->isVisible());
    EXPECT_TRUE(window->lapsWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
