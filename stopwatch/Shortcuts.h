#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "CommandKeys.h"

// The rule of the program's keys (the rows of CommandKeys): each acts once per press. A
// polled key acts after it has been released, at the next poll: its state is remembered as
// it was after its last action, so a press shows as a toggle that differs from it. A
// shortcut key acts as it goes down, and the auto-repeat of a held one is no new press.
class Shortcuts {
public:
    // The 16-bit state of a key: negative while down, lowest bit a toggle that flips
    // with every press.
    using KeyReader = std::function<std::int16_t(Qt::Key key)>;
    // Whether the stopwatch offers reset now: Delete acts only then.
    using ResetOffered = std::function<bool()>;
    using Run = std::function<void(Command)>;

    // A key of the table went down: a new press, not the keyboard's auto-repeat. `state`
    // is the key's state right after; `withStopwatch` tells whether the keyboard is with
    // the stopwatch (see KeyScope). Each press is judged here, as it goes down. A press
    // outside its key's scope is dropped. So is a Delete pressed while reset is not
    // offered: kept, it would wipe the time of a clock stopped later (by a key held
    // meanwhile, or by the next stop).
    void keyWentDown(Qt::Key key, std::int16_t state, bool withStopwatch,
                     const ResetOffered& resetOffered);

    // Whether a shortcut key's command runs now that its shortcut is activated: once for
    // each press seen going down. A held key activates its shortcut again with every
    // auto-repeat, which the key state does not count as a press.
    bool takeShortcutPress(Qt::Key key);

    // Runs the command of every polled key pressed and released since its last action, in
    // the table's order: Space, F5, F6, Delete. A Delete acts only while reset is offered.
    // When an earlier command in the same poll takes the offer away, the Delete is dropped.
    void PollShortcuts(const KeyReader& keys, const ResetOffered& resetOffered, const Run& run);

private:
    // By the row of the table: a polled key's state right after its last action, zero until
    // then, so that a toggle already set at start-up counts as a press.
    std::array<std::int16_t, CommandKeys.size()> m_storedStates{};
    // By the row of the table: a shortcut key went down since its command last ran.
    std::array<bool, CommandKeys.size()> m_pressedShortcuts{};
};
