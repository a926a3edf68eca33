#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "stopwatch/Shortcuts.h"

namespace {

// Records the commands run, with their moments where they have one, and keeps where the
// stopwatch stands as it would.
struct Commands {
    void run(const Shortcuts::Press& press) {
        log += name(press.command);
        if (press.at) {
            log += '@';
            log += std::to_string(*press.at);
        }
        log += " ";
        state = Stopwatch::stateAfter(state, press.command);
    }
    static std::string name(Command command) {
        switch (command) {
            case Command::Lap:
                return "lap";
            case Command::Start:
                return "start";
            case Command::Stop:
                return "stop";
            case Command::Reset:
                return "reset";
            case Command::Save:
                return "save";
            case Command::ShowBigScreen:
                return "show";
            case Command::MoveBigScreen:
                return "move";
            case Command::CloseBigScreen:
                return "close";
            case Command::ShowLaps:
                return "laps";
            case Command::CopySlots:
                return "copy";
        }
        return {};
    }

    std::string log;
    Stopwatch::State state;
};

// The rule driven as the main window drives it: each press going down and each release is
// told to it, a poll runs the waiting commands once no queued key is held, and a shortcut
// key's shortcut is activated with each press and each auto-repeat of it.
class ShortcutsTest : public ::testing::Test {
protected:
    // withStopwatch: the keyboard is with a window of the stopwatch, not with a dialog or
    // a text field.
    void press(Qt::Key key, bool withStopwatch = true) {
        held.insert(key);
        shortcuts.keyWentDown(key, withStopwatch, [this] { return commands.state; });
    }
    void release(Qt::Key key, Stopwatch::Moment at = std::nullopt) {
        held.erase(key);
        shortcuts.keyWentUp(key, at);
    }
    void tap(Qt::Key key, bool withStopwatch = true) {
        press(key, withStopwatch);
        release(key);
    }
    void poll() {
        for (const Qt::Key key : queuedKeys()) {
            if (held.contains(key)) return;
        }
        shortcuts.runWaiting([this] { return commands.state; },
                             [this](const Shortcuts::Press& press) { commands.run(press); });
    }
    void activate(Qt::Key key) {
        for (const CommandKey& row : CommandKeys) {
            if (row.keys.key() == key && shortcuts.takeShortcutPress(key))
                commands.run({row.command, std::nullopt});
        }
    }

    std::set<Qt::Key> held;
    Commands commands;
    Shortcuts shortcuts;
};

TEST_F(ShortcutsTest, AKeyActsOnceAtItsReleaseWithItsMoment) {
    press(Qt::Key_Space);
    poll();
    EXPECT_FALSE(shortcuts.waiting());
    release(Qt::Key_Space, 7);
    EXPECT_TRUE(shortcuts.waiting());
    poll();
    poll();
    EXPECT_EQ(commands.log, "lap@7 ");
    EXPECT_FALSE(shortcuts.waiting());
}

TEST_F(ShortcutsTest, NoKeyActsWhileAnyOfTheFourIsHeld) {
    tap(Qt::Key_Space);
    press(Qt::Key_F6);
    poll();
    EXPECT_EQ(commands.log, "");
    release(Qt::Key_F6);
    poll();
    EXPECT_EQ(commands.log, "lap stop ");
}

// A command that runs a nested event loop (a message box) may see the poll run again
// inside it: the command was taken off the queue first, so it does not run twice.
TEST_F(ShortcutsTest, ACommandIsTakenOffTheQueueBeforeItRuns) {
    tap(Qt::Key_F6);
    tap(Qt::Key_Space);
    std::string log;
    shortcuts.runWaiting([this] { return commands.state; },
                         [&](const Shortcuts::Press& outer) {
                             log += Commands::name(outer.command) + " ";
                             if (outer.command != Command::Stop) return;
                             shortcuts.runWaiting([this] { return commands.state; },
                                                  [&](const Shortcuts::Press& inner) {
                                                      log += Commands::name(inner.command) + " ";
                                                  });
                         });
    EXPECT_EQ(log, "stop lap ");
}

// What a user does with the keys and the buttons, step by step.
enum class Act { Press, Release, Tap, TapInDialog, Poll, Activate, Click };

struct Step {
    Act act;
    Qt::Key key = Qt::Key_unknown;
    Command command = Command::Lap;
};

Step keyDown(Qt::Key key) { return {Act::Press, key}; }
Step keyUp(Qt::Key key) { return {Act::Release, key}; }
Step keyTap(Qt::Key key) { return {Act::Tap, key}; }
// Tapped while a dialog or a text field has the keyboard.
Step keyTapInDialog(Qt::Key key) { return {Act::TapInDialog, key}; }
// The key's shortcut is activated: by its press, or by an auto-repeat while it is held.
Step shortcut(Qt::Key key) { return {Act::Activate, key}; }
// A mouse button goes down on the command's button.
Step click(Command command) { return {Act::Click, Qt::Key_unknown, command}; }
const Step Poll{Act::Poll};

struct KeyCase {
    const char* name;
    bool running;  // at the start
    std::vector<Step> steps;
    const char* log;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class KeyRuleTest : public ShortcutsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRuleTest, RunsEachCommandOncePerPressInTheOrderOfTheReleases) {
    commands.state.running = GetParam().running;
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
            case Act::Click:
                shortcuts.buttonPressed(step.command, std::nullopt);
                break;
        }
    }
    EXPECT_EQ(commands.log, GetParam().log);
}

constexpr Qt::Key F5 = Qt::Key_F5;
constexpr Qt::Key F6 = Qt::Key_F6;
constexpr Qt::Key Delete = Qt::Key_Delete;
constexpr Qt::Key Space = Qt::Key_Space;

// However long the program took to poll, each press is one command, in the order of the
// releases; a mouse press on a button takes its place among them.
INSTANTIATE_TEST_SUITE_P(
    Order, KeyRuleTest,
    ::testing::Values(
        KeyCase{"TwoPressesBeforeAPollAreTwoCommands",
                true,
                {keyTap(Space), keyTap(Space), Poll},
                "lap lap "},
        KeyCase{"FourPressesOfAHeldUpProgramAreFourLaps",
                true,
                {keyTap(Space), keyTap(Space), keyTap(Space), keyTap(Space), Poll},
                "lap lap lap lap "},
        KeyCase{"OverlappingKeysActInTheOrderOfTheirReleases",
                false,
                {keyDown(F5), keyDown(Space), keyUp(Space), keyUp(F5), Poll},
                "lap start "},
        KeyCase{"F6ThenF5EndsRunning", true, {keyTap(F6), keyTap(F5), Poll}, "stop start "},
        KeyCase{"DeleteThenF5ResetsFirst",
                false,
                {keyTap(F6), Poll, keyTap(Delete), keyTap(F5), Poll},
                "stop reset start "},
        KeyCase{"AClickWaitsForTheKeysLetGoOfBeforeIt",
                true,
                {keyTap(Space), click(Command::Stop), keyTap(Space), Poll},
                "lap stop lap "}),
    [](const auto& row) { return std::string(row.param.name); });

// Reset is not offered while the clock runs: a Delete acts only if reset is offered as it
// goes down and at its turn, each judged by the commands let go of before; kept until the
// clock stops, a Delete pressed while it ran would wipe the time just measured.
INSTANTIATE_TEST_SUITE_P(
    Delete, KeyRuleTest,
    ::testing::Values(KeyCase{"PressedWhileStoppedResetsOnceAtItsRelease",
                              false,
                              {keyDown(Delete), Poll, keyUp(Delete), Poll, Poll},
                              "reset "},
                      KeyCase{"PressedWhileRunningIsDropped",
                              true,
                              {keyTap(Delete), Poll, click(Command::Stop), Poll},
                              "stop "},
                      KeyCase{"DownBeforeAnF6TappedWhileItIsHeldIsDropped",
                              true,
                              {keyDown(Delete), keyTap(F6), keyUp(Delete), Poll},
                              "stop "},
                      KeyCase{"TappedAfterAnF6NotRunYetResets",
                              true,
                              {keyTap(F6), keyTap(Delete), Poll},
                              "stop reset "},
                      KeyCase{"TappedAfterAnF5NotRunYetIsDropped",
                              false,
                              {keyTap(F5), keyTap(Delete), Poll},
                              "start "},
                      KeyCase{"LetGoOfBeforeTheF5HeldMeanwhileResetsFirst",
                              false,
                              {keyDown(F5), keyTap(Delete), keyUp(F5), Poll},
                              "reset start "},
                      KeyCase{"NoLongerOfferedAtItsTurnIsDropped",
                              false,
                              {keyDown(Delete), click(Command::Start), keyUp(Delete), Poll},
                              "start "}),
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
