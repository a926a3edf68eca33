#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/windowing/KeyState.h"

namespace {

class KeyStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_NE(window.windowHandle(), nullptr);
    }

    void send(QObject* receiver, QEvent::Type type, int key, bool autoRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(receiver, &event);
    }
    void press(int key, bool autoRepeat = false) {
        send(window.windowHandle(), QEvent::KeyPress, key, autoRepeat);
    }
    void release(int key, bool autoRepeat = false) {
        send(window.windowHandle(), QEvent::KeyRelease, key, autoRepeat);
    }

    QWidget window;
    KeyState keys{{Qt::Key_Space, Qt::Key_F5}};
};

TEST_F(KeyStateTest, ReadsAreNegativeWhileDownWithTheToggleInTheLowestBit) {
    EXPECT_EQ(keys.read(Qt::Key_Space), 0);
    press(Qt::Key_Space);
    EXPECT_LT(keys.read(Qt::Key_Space), 0);
    EXPECT_EQ(keys.read(Qt::Key_Space) & 1, 1);
    release(Qt::Key_Space);
    EXPECT_EQ(keys.read(Qt::Key_Space), 1);
    press(Qt::Key_Space);
    release(Qt::Key_Space);
    EXPECT_EQ(keys.read(Qt::Key_Space), 0);
    EXPECT_EQ(keys.read(Qt::Key_F5), 0);
}

TEST_F(KeyStateTest, AutoRepeatWhileHeldIsOnePress) {
    press(Qt::Key_F5);
    for (int repeat = 0; repeat < 3; ++repeat) {
        release(Qt::Key_F5, true);
        press(Qt::Key_F5, true);
    }
    EXPECT_LT(keys.read(Qt::Key_F5), 0);
    release(Qt::Key_F5);
    EXPECT_EQ(keys.read(Qt::Key_F5), 1);
}

// The same event passed on from the window to a widget and its parents counts once.
TEST_F(KeyStateTest, EachEventCountsOnceOnItsWayThroughTheWidgets) {
    QSignalSpy changes(&keys, &KeyState::changed);
    press(Qt::Key_Space);
    send(&window, QEvent::KeyPress, Qt::Key_Space);
    release(Qt::Key_Space);
    send(&window, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(keys.read(Qt::Key_Space), 1);
    EXPECT_EQ(changes.count(), 2);
}

// A press reaches the window first as a shortcut override, then as a key press unless a
// shortcut took it.
TEST_F(KeyStateTest, APressCountsOnceWhetherAShortcutTakesItOrNot) {
    QSignalSpy presses(&keys, &KeyState::pressed);
    send(window.windowHandle(), QEvent::ShortcutOverride, Qt::Key_Space);
    press(Qt::Key_Space);
    release(Qt::Key_Space);
    EXPECT_EQ(keys.read(Qt::Key_Space), 1);
    send(window.windowHandle(), QEvent::ShortcutOverride, Qt::Key_Space);
    EXPECT_LT(keys.read(Qt::Key_Space), 0);
    release(Qt::Key_Space);
    EXPECT_EQ(keys.read(Qt::Key_Space), 0);
    ASSERT_EQ(presses.count(), 2);
    EXPECT_EQ(presses[0][0].toInt(), Qt::Key_Space);
}

TEST_F(KeyStateTest, OtherKeysAreNotWatched) {
    QSignalSpy changes(&keys, &KeyState::changed);
    press(Qt::Key_A);
    release(Qt::Key_A);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(keys.read(Qt::Key_A), 0);
}

// A held key's auto-repeat, in each form that the window system and the toolkit deliver
// it, is one press; a key pressed again is another.
struct KeyEvent {
    QEvent::Type type;
    quint64 time;
    bool markedRepeat;
};

KeyEvent press(quint64 time) { return {QEvent::KeyPress, time, false}; }
KeyEvent release(quint64 time) { return {QEvent::KeyRelease, time, false}; }
KeyEvent markedPress(quint64 time) { return {QEvent::KeyPress, time, true}; }
KeyEvent markedRelease(quint64 time) { return {QEvent::KeyRelease, time, true}; }

constexpr std::int16_t DownOnce = -127;   // down, toggle 1
constexpr std::int16_t DownTwice = -128;  // down, toggle 0

struct Keystrokes {
    const char* name;
    std::vector<KeyEvent> events;
    // The read after each event.
    std::vector<std::int16_t> reads;
    // How many presses the key state tells of.
    int presses;
};

void PrintTo(const Keystrokes& row, std::ostream* out) { *out << row.name; }

class KeyRepeatTest : public KeyStateTest, public ::testing::WithParamInterface<Keystrokes> {
protected:
    void send(const KeyEvent& sent) {
        QKeyEvent event(sent.type, Qt::Key_Space, Qt::NoModifier, QString(), sent.markedRepeat);
        event.setTimestamp(sent.time);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
};

TEST_P(KeyRepeatTest, AHeldKeyIsOnePress) {
    const Keystrokes& row = GetParam();
    ASSERT_EQ(row.events.size(), row.reads.size());
    QSignalSpy presses(&keys, &KeyState::pressed);
    for (std::size_t index = 0; index < row.events.size(); ++index) {
        send(row.events[index]);
        EXPECT_EQ(keys.read(Qt::Key_Space), row.reads[index]) << "after event " << index;
    }
    EXPECT_EQ(presses.count(), row.presses);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, KeyRepeatTest,
    ::testing::Values(
        // Detectable auto-repeat: presses only, and one release.
        Keystrokes{"PressesOnly",
                   {press(1), press(660), press(700), press(740), release(900)},
                   {DownOnce, DownOnce, DownOnce, DownOnce, 1},
                   1},
        // Each repeat a release and a press of one time, some marked as repeats.
        Keystrokes{"FirstPairUnmarked",
                   {press(1), release(660), press(660), markedRelease(700), markedPress(700),
                    release(900)},
                   {DownOnce, 1, DownOnce, DownOnce, DownOnce, 1},
                   1},
        Keystrokes{"PairsUnmarked",
                   {press(1), release(660), press(660), release(700), press(700), release(900)},
                   {DownOnce, 1, DownOnce, 1, DownOnce, 1},
                   1},
        Keystrokes{"PressedAgain",
                   {press(1), release(100), press(101), release(200), press(300), release(400)},
                   {DownOnce, 1, DownTwice, 0, DownOnce, 1},
                   3}),
    [](const ::testing::TestParamInfo<Keystrokes>& row) { return std::string(row.param.name); });

}  // namespace
