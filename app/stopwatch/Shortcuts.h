#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "CommandKeys.h"

// The poll of the stopwatch's own keys (the polled rows of CommandKeys): each key acts
// once per press, after it has been released. A key's state is remembered as it was
// after its last action, so a press shows as a toggle that differs from it.
class Shortcuts {
public:
    // The 16-bit state of a key: negative while down, lowest bit a toggle that flips
    // with every press.
    using KeyReader = std::function<std::int16_t(Qt::Key key)>;
    // Whether the stopwatch offers reset now: Delete acts only then.
    using ResetOffered = std::function<bool()>;
    using Run = std::function<void(Command)>;

    // A key of the table went down, a new press and not the keyboard's auto-repeat; state
    // is the key's state right after. A Delete is judged here, as it goes down: one
    // pressed while reset is not offered is dropped, or it would wipe the time of a clock
    // stopped later (by a key held meanwhile, or the next stop).
    void keyWentDown(Qt::Key key, std::int16_t state, const ResetOffered& resetOffered);

    // Runs the command of every polled key pressed and released since its last action, in
    // the table's order: Space, F5, F6, Delete. A Delete acts only while reset is offered;
    // one that a command before it in this poll took the offer from is dropped.
    void PollShortcuts(const KeyReader& keys, const ResetOffered& resetOffered, const Run& run);

private:
    // By the row of the table: a polled key's state right after its last action, zero until
    // then, so that a toggle already set at start-up counts as a press.
    std::array<std::int16_t, CommandKeys.size()> m_storedStates{};
};
