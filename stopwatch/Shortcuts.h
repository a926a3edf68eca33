#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "CommandKeys.h"
#include "Stopwatch.h"

// The rule of the program's keys (the rows of CommandKeys) and of its command buttons.
//
// A queued key acts once per press, at its release: every release that completes a press
// becomes one command, kept in the order of the releases with the moment the window system
// stamped on it, and the commands run in that order once no queued key is held, however
// long the program took to come round to them. None is merged with another or lost. A
// mouse press on a command button joins the same order.
//
// A shortcut key acts as it goes down, and the auto-repeat of a held one is no new press.
class Shortcuts {
public:
    struct Press {
        Command command;
        Stopwatch::Moment at;
    };
    // Where the stopwatch stands now.
    using StateNow = std::function<Stopwatch::State()>;
    using Run = std::function<void(const Press&)>;

    // A key of the table went down: a new press, not the keyboard's auto-repeat.
    // `withStopwatch` tells whether the keyboard is with the stopwatch (see KeyScope). A
    // press outside its key's scope is dropped. So is a Delete pressed while reset is not
    // offered, judged by the commands released before it (queued or run): kept, it would
    // wipe the time of a clock stopped later.
    void keyWentDown(Qt::Key key, bool withStopwatch, const StateNow& now);
    // A key of the table went up, at the given moment: a queued key's press is complete.
    void keyWentUp(Qt::Key key, Stopwatch::Moment at);
    // A mouse button went down on the button of `command`, at the given moment.
    void buttonPressed(Command command, Stopwatch::Moment at);

    // Whether a shortcut key's command runs now that its shortcut is activated: once for
    // each press seen going down. A held key activates its shortcut again with every
    // auto-repeat, which the key state does not count as a press.
    bool takeShortcutPress(Qt::Key key);

    // Whether a command waits for its turn.
    bool waiting() const { return !m_queue.empty(); }
    // Runs the waiting commands in their order, each taken off the queue before it runs. A
    // reset runs only if it is still offered at its turn.
    void runWaiting(const StateNow& now, const Run& run);

private:
    // By the row of the table: whether a queued key is down with a press that will count
    // at its release.
    std::array<bool, CommandKeys.size()> m_pressKept{};
    // By the row of the table: a shortcut key went down since its command last ran.
    std::array<bool, CommandKeys.size()> m_pressedShortcuts{};
    std::deque<Press> m_queue;
};
