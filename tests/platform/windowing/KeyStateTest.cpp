#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/windowing/EventMoments.h"
#include "platform/windowing/KeyState.h"
#include "tests/support/FakeServices.h"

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
    // The keys told as let go of, in order, once the event loop has had its pass.
    std::vector<int> releasedKeys() {
        QCoreApplication::processEvents();
        std::vector<int> told;
        for (const QList<QVariant>& signal : releases) told.push_back(signal[0].toInt());
        return told;
    }

    QWidget window;
    FakeCounter counter;
    EventMoments moments{counter};
    KeyState keys{{Qt::Key_Space, Qt::Key_F5}, moments};
    QSignalSpy presses{&keys, &KeyState::pressed};
    QSignalSpy releases{&keys, &KeyState::released};
};

// The same event passed on from the window to a widget and its parents counts once; an
// event without the window system's time is taken at the counter's reading now.
TEST_F(KeyStateTest, EachPressAndReleaseIsToldOnceAtItsWindow) {
    press(Qt::Key_Space);
    send(&window, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_TRUE(keys.down(Qt::Key_Space));
    EXPECT_FALSE(keys.down(Qt::Key_F5));
    release(Qt::Key_Space);
    send(&window, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_FALSE(keys.down(Qt::Key_Space));
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses[0][0].toInt(), Qt::Key_Space);
    EXPECT_EQ(releasedKeys(), std::vector<int>{Qt::Key_Space});
    EXPECT_EQ(releases[0][1].value<std::optional<std::int64_t>>(), counter.now);
}

// A press reaches the window first as a shortcut override, then as a key press unless a
// shortcut took it.
TEST_F(KeyStateTest, APressCountsOnceWhetherAShortcutTakesItOrNot) {
    send(window.windowHandle(), QEvent::ShortcutOverride, Qt::Key_Space);
    press(Qt::Key_Space);
    release(Qt::Key_Space);
    send(window.windowHandle(), QEvent::ShortcutOverride, Qt::Key_Space);
    EXPECT_TRUE(keys.down(Qt::Key_Space));
    release(Qt::Key_Space);
    EXPECT_EQ(presses.count(), 2);
    EXPECT_EQ(releasedKeys(), (std::vector<int>{Qt::Key_Space, Qt::Key_Space}));
}

// Presses of two keys that overlap are told in the order of their releases.
TEST_F(KeyStateTest, OverlappingKeysAreLetGoOfInTheirOrder) {
    press(Qt::Key_F5);
    press(Qt::Key_Space);
    release(Qt::Key_Space);
    release(Qt::Key_F5);
    press(Qt::Key_A);
    release(Qt::Key_A);
    EXPECT_EQ(presses.count(), 2);
    EXPECT_EQ(releasedKeys(), (std::vector<int>{Qt::Key_Space, Qt::Key_F5}));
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

struct Keystrokes {
    const char* name;
    std::vector<KeyEvent> events;
    // Whether the key is down after each event.
    std::vector<bool> down;
    // How many presses and releases the key state tells of.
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
    ASSERT_EQ(row.events.size(), row.down.size());
    for (std::size_t index = 0; index < row.events.size(); ++index) {
        send(row.events[index]);
        EXPECT_EQ(keys.down(Qt::Key_Space), row.down[index]) << "after event " << index;
    }
    EXPECT_EQ(presses.count(), row.presses);
    EXPECT_EQ(releasedKeys().size(), static_cast<std::size_t>(row.presses));
}

INSTANTIATE_TEST_SUITE_P(
    Holds, KeyRepeatTest,
    ::testing::Values(
        // Detectable auto-repeat: presses only, and one release.
        Keystrokes{"PressesOnly",
                   {press(1), press(660), press(700), press(740), release(900)},
                   {true, true, true, true, false},
                   1},
        // Each repeat a release and a press of one time, some marked as repeats.
        Keystrokes{"FirstPairUnmarked",
                   {press(1), release(660), press(660), markedRelease(700), markedPress(700),
                    release(900)},
                   {true, false, true, true, true, false},
                   1},
        Keystrokes{"PairsUnmarked",
                   {press(1), release(660), press(660), release(700), press(700), release(900)},
                   {true, false, true, false, true, false},
                   1},
        Keystrokes{"PressedAgain",
                   {press(1), release(100), press(101), release(200), press(300), release(400)},
                   {true, false, true, false, true, false},
                   3}),
    [](const ::testing::TestParamInfo<Keystrokes>& row) { return std::string(row.param.name); });

}  // namespace
