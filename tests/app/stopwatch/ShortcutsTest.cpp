#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <QHash>
#include <string>

#include "app/stopwatch/Shortcuts.h"

namespace {

// Keys as a user moves them: a press flips the toggle and holds the key down.
class Keyboard {
public:
    void press(int key) {
        Key& state = m_keys[key];
        state.toggled = !state.toggled;
        state.down = true;
    }
    void release(int key) { m_keys[key].down = false; }
    void tap(int key) {
        press(key);
        release(key);
    }

    Shortcuts::KeyReader reader() const {
        return [this](Qt::Key key) {
            const Key state = m_keys.value(key);
            return static_cast<std::int16_t>((state.down ? -128 : 0) | (state.toggled ? 1 : 0));
        };
    }

private:
    struct Key {
        bool down = false;
        bool toggled = false;
    };
    QHash<int, Key> m_keys;
};

// Records the commands run, and offers reset as the stopwatch would: not while running.
struct Commands {
    void run(Command command) {
        switch (command) {
            case Command::Lap:
                log += "lap ";
                return;
            case Command::Start:
                log += "start ";
                running = true;
                return;
            case Command::Stop:
                log += "stop ";
                running = false;
                return;
            case Command::Reset:
                log += "reset ";
                return;
            case Command::Save:
            case Command::ShowBigScreen:
            case Command::CloseBigScreen:
                log += "unpolled ";
                return;
        }
    }

    std::string log;
    bool running = false;
};

class ShortcutsTest : public ::testing::Test {
protected:
    void poll() {
        shortcuts.PollShortcuts(
            keyboard.reader(), [this] { return !commands.running; },
            [this](Command command) { commands.run(command); });
    }

    Keyboard keyboard;
    Commands commands;
    Shortcuts shortcuts;
};

TEST_F(ShortcutsTest, AKeyActsOnceAfterItsRelease) {
    keyboard.press(Qt::Key_Space);
    poll();
    poll();
    EXPECT_EQ(commands.log, "");
    keyboard.release(Qt::Key_Space);
    poll();
    poll();
    EXPECT_EQ(commands.log, "lap ");
}

TEST_F(ShortcutsTest, NoKeyActsWhileAnyOfTheFourIsHeld) {
    keyboard.tap(Qt::Key_F5);
    keyboard.press(Qt::Key_Delete);
    poll();
    EXPECT_EQ(commands.log, "");
    keyboard.release(Qt::Key_Delete);
    poll();
    EXPECT_EQ(commands.log, "start ");
}

TEST_F(ShortcutsTest, KeysOfOneTickActInTheOrderSpaceF5F6Delete) {
    keyboard.tap(Qt::Key_Delete);
    keyboard.tap(Qt::Key_F6);
    keyboard.tap(Qt::Key_F5);
    keyboard.tap(Qt::Key_Space);
    poll();
    EXPECT_EQ(commands.log, "lap start stop reset ");
}

TEST_F(ShortcutsTest, DeleteWhileResetIsNotOfferedWaitsForIt) {
    commands.running = true;
    keyboard.tap(Qt::Key_Delete);
    poll();
    poll();
    EXPECT_EQ(commands.log, "");
    commands.running = false;
    poll();
    EXPECT_EQ(commands.log, "reset ");
    poll();
    EXPECT_EQ(commands.log, "reset ");
}

TEST_F(ShortcutsTest, TwoDeletesWhileResetIsNotOfferedCancel) {
    commands.running = true;
    keyboard.tap(Qt::Key_Delete);
    poll();
    keyboard.tap(Qt::Key_Delete);
    poll();
    commands.running = false;
    poll();
    EXPECT_EQ(commands.log, "");
}

TEST_F(ShortcutsTest, TwoPressesBetweenPollsAreNotSeen) {
    keyboard.tap(Qt::Key_F6);
    keyboard.tap(Qt::Key_F6);
    poll();
    EXPECT_EQ(commands.log, "");
}

// The stored states start at zero, so a toggle already set at start-up is one press.
TEST_F(ShortcutsTest, AToggleSetBeforeTheFirstPollCountsAsAPress) {
    keyboard.tap(Qt::Key_Space);
    keyboard.tap(Qt::Key_Space);
    keyboard.tap(Qt::Key_Space);
    poll();
    EXPECT_EQ(commands.log, "lap ");
}

}  // namespace
