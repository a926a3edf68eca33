#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <ostream>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "platform/PreciseTimer.h"
#include "tests/app/MainWindowFixture.h"

namespace {

// A key event as the window system hands it to the program, at a window-system time.
struct KeyEvent {
    QEvent::Type type;
    Qt::Key key;
    ulong time;
    bool markedRepeat = false;
};

KeyEvent press(Qt::Key key, ulong time) { return {QEvent::KeyPress, key, time}; }
KeyEvent release(Qt::Key key, ulong time) { return {QEvent::KeyRelease, key, time}; }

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
        QWindow* target = window->windowHandle();
        if (sent.type == QEvent::KeyPress &&
            qt_sendShortcutOverrideEvent(target, sent.time, sent.key, modifiers, QString(),
                                         sent.markedRepeat)) {
            return;
        }
        QKeyEvent event(sent.type, sent.key, modifiers, QString(), sent.markedRepeat);
        event.setTimestamp(sent.time);
        QCoreApplication::sendEvent(target, &event);
    }

    void pollKeys() { emit control<PreciseTimer>("Timer2")->timeout(); }
};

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

}  // namespace
