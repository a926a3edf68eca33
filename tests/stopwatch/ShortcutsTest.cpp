#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <QHash>
#include <ostream>
#include <string>
#include <vector>

#include "stopwatch/Shortcuts.h"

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
                log += "save ";
                return;
            case Command::ShowBigScreen:
                log += "show ";
                return;
            case Command::MoveBigScreen:
                log += "move ";
                return;
            case Command::CloseBigScreen:
                log += "close ";
                return;
            case Command::ShowLaps:
                log += "laps ";
                return;
            case Command::CopySlots:
                log += "copy ";
                return;
        }
    }

    std::string log;
    bool running = false;
};

// The rule driven as the main window drives it: each press going down is told to it, a
// poll runs after the keys moved, and a shortcut key's shortcut is activated with each
// press and each auto-repeat of it.
class ShortcutsTest : public ::testing::Test {
protected:
    // withStopwatch: the keyboard is with a window of the stopwatch, not with a dialog or
    // a text field.
    void press(Qt::Key key, bool withStopwatch = true) {
        keyboard.press(key);
        shortcuts.keyWentDown(key, keyboard.reader()(key), withStopwatch,
                              [this] { return !commands.running; });
    }
    void release(Qt::Key key) { keyboard.release(key); }
    void tap(Qt::Key key, bool withStopwatch = true) {
        press(key, withStopwatch);
        release(key);
    }
    void poll() {
        shortcuts.PollShortcuts(
            keyboard.reader(), [this] { return !commands.running; },
            [this](Command command) { commands.run(command); });
    }
    void activate(Qt::Key key) {
        for (const CommandKey& row : CommandKeys) {
            if (row.keys.key() == key && shortcuts.takeShortcutPress(key))
                commands.run(row.command);
        }
    }

    Keyboard keyboard;
    Commands commands;
    Shortcuts shortcuts;
};

TEST_F(ShortcutsTest, AKeyActsOnceAfterItsRelease) {
    press(Qt::Key_Space);
    poll();
    poll();
    EXPECT_EQ(commands.log, "");
    release(Qt::Key_Space);
    poll();
    poll();
    EXPECT_EQ(commands.log, "lap ");
}

TEST_F(ShortcutsTest, NoKeyActsWhileAnyOfTheFourIsHeld) {
    tap(Qt::Key_F5);
    press(Qt::Key_Delete);
    poll();
    EXPECT_EQ(commands.log, "");
    release(Qt::Key_Delete);
    poll();
    EXPECT_EQ(commands.log, "start ");
}

TEST_F(ShortcutsTest, KeysOfOneTickActInTheOrderSpaceF5F6Delete) {
    tap(Qt::Key_Delete);
    tap(Qt::Key_F6);
    tap(Qt::Key_F5);
    tap(Qt::Key_Space);
    poll();
    EXPECT_EQ(commands.log, "lap start stop reset ");
}

TEST_F(ShortcutsTest, TwoPressesBetweenPollsAreNotSeen) {
    tap(Qt::Key_F6);
    tap(Qt::Key_F6);
    poll();
    EXPECT_EQ(commands.log, "");
}

// The stored states start at zero, so a toggle already set at start-up is one press.
TEST_F(ShortcutsTest, AToggleSetBeforeTheFirstPollCountsAsAPress) {
    tap(Qt::Key_Space);
    tap(Qt::Key_Space);
    tap(Qt::Key_Space);
    poll();
    EXPECT_EQ(commands.log, "lap ");
}

// What a user does with the keys, step by step, and the commands that follow.
enum class Act { Press, Release, Tap, TapInDialog, Poll, Activate, StopByMouse };

struct Step {
    Act act;
    Qt::Key key = Qt::Key_unknown;
};

Step keyDown(Qt::Key key) { return {Act::Press, key}; }
Step keyUp(Qt::Key key) { return {Act::Release, key}; }
Step keyTap(Qt::Key key) { return {Act::Tap, key}; }
// Tapped while a dialog or a text field has the keyboard.
Step keyTapInDialog(Qt::Key key) { return {Act::TapInDialog, key}; }
// The key's shortcut is activated: by its press, or by an auto-repeat while it is held.
Step shortcut(Qt::Key key) { return {Act::Activate, key}; }
const Step Poll{Act::Poll};
// As a click on the stop button does, without a key.
const Step StopByMouse{Act::StopByMouse};

struct KeyCase {
    const char* name;
    bool running;  // at the start
    std::vector<Step> steps;
    const char* log;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class KeyRuleTest : public ShortcutsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRuleTest, RunsEachCommandOncePerPress) {
    commands.running = GetParam().running;
    for (const Step& step : GetParam().steps) {
        switch (step.act) {
            case Act::Press:
                press(step.key);
                break;
            case Act::Release:
                release(step.key);
                break;
            case Act::Tap:
                tap(step.key);
                break;
            case Act::TapInDialog:
                tap(step.key, false);
                break;
            case Act::Poll:
                poll();
                break;
            case Act::Activate:
                activate(step.key);
                break;
            case Act::StopByMouse:
                commands.running = false;
                break;
        }
    }
    EXPECT_EQ(commands.log, GetParam().log);
}

constexpr Qt::Key F5 = Qt::Key_F5;
constexpr Qt::Key F6 = Qt::Key_F6;
constexpr Qt::Key Delete = Qt::Key_Delete;

// Reset is not offered while the clock runs: a Delete pressed then is dropped as it goes
// down; kept until the clock stops, it would wipe the time just measured.
INSTANTIATE_TEST_SUITE_P(
    Delete, KeyRuleTest,
    ::testing::Values(
        KeyCase{"PressedWhileStoppedResetsOnceAtItsRelease",
                false,
                {keyDown(Delete), Poll, keyUp(Delete), Poll, Poll},
                "reset "},
        KeyCase{
            "PressedWhileRunningIsDropped", true, {keyTap(Delete), Poll, StopByMouse, Poll}, ""},
        KeyCase{"TappedWhileF6IsHeldIsDropped",
                true,
                {keyDown(F6), keyTap(Delete), keyUp(F6), Poll},
                "stop "},
        KeyCase{
            "TappedBeforeF6InOnePollIsDropped", true, {keyTap(Delete), keyTap(F6), Poll}, "stop "},
        KeyCase{"TwoWhileRunningResetNothing",
                true,
                {keyTap(Delete), Poll, keyTap(Delete), Poll, StopByMouse, Poll},
                ""},
        // F5 acts before Delete in the same poll and takes the offer of reset away.
        KeyCase{"PressedWhileStoppedButStartedInTheSamePollIsDropped",
                false,
                {keyDown(F5), keyTap(Delete), keyUp(F5), Poll, keyTap(F6), Poll},
                "start stop "}),
    [](const auto& row) { return std::string(row.param.name); });

constexpr Qt::Key S = Qt::Key_S;  // of Ctrl+S
constexpr Qt::Key F11 = Qt::Key_F11;
constexpr Qt::Key Esc = Qt::Key_Escape;

// A held key activates its shortcut again with every auto-repeat, which the key state
// does not tell as a press.
INSTANTIATE_TEST_SUITE_P(
    ShortcutKeys, KeyRuleTest,
    ::testing::Values(KeyCase{"HeldCtrlSSavesOnce",
                              false,
                              {keyDown(S), shortcut(S), shortcut(S), shortcut(S), keyUp(S)},
                              "save "},
                      KeyCase{"HeldF11ShowsOnce",
                              false,
                              {keyDown(F11), shortcut(F11), shortcut(F11), keyUp(F11)},
                              "show "},
                      KeyCase{"HeldEscClosesOnce",
                              false,
                              {keyDown(Esc), shortcut(Esc), shortcut(Esc), keyUp(Esc)},
                              "close "},
                      KeyCase{
                          "PressedAgainActsAgain",
                          false,
                          {keyDown(S), shortcut(S), keyUp(S), keyDown(S), shortcut(S), keyUp(S)},
                          "save save "}),
    [](const auto& row) { return std::string(row.param.name); });

constexpr Qt::Key Space = Qt::Key_Space;

// F5 and F6 act from a dialog too; the other keys belong to the dialog or the text field
// that has the keyboard, and a press there is dropped, not kept for later.
INSTANTIATE_TEST_SUITE_P(
    InADialog, KeyRuleTest,
    ::testing::Values(KeyCase{"F5AndF6Act",
                              false,
                              {keyTapInDialog(F5), Poll, keyTapInDialog(F6), Poll},
                              "start stop "},
                      KeyCase{"SpaceAndDeleteDoNothing",
                              false,
                              {keyTapInDialog(Space), keyTapInDialog(Delete), Poll, Poll},
                              ""},
                      KeyCase{"SpaceThereLeavesTheNextSpaceHereOnePress",
                              false,
                              {keyTapInDialog(Space), Poll, keyTap(Space), Poll},
                              "lap "},
                      KeyCase{"CtrlSDoesNothing", false, {keyTapInDialog(S), shortcut(S)}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
