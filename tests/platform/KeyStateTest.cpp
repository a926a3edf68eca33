#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWidget>
#include <QWindow>

#include "platform/KeyState.h"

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

TEST_F(KeyStateTest, OtherKeysAreNotWatched) {
    QSignalSpy changes(&keys, &KeyState::changed);
    press(Qt::Key_A);
    release(Qt::Key_A);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(keys.read(Qt::Key_A), 0);
}

}  // namespace
