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

    // Runs the command of every key pressed and released since its last action, in the
    // table's order: Space, F5, F6, Delete.
    void PollShortcuts(const KeyReader& keys, const ResetOffered& resetOffered, const Run& run);

private:
    // Each polled key's state right after its last action, in the table's order: zero
    // until then, so that a toggle already set at start-up counts as a press.
    std::array<std::int16_t, PolledKeyCount> m_storedStates{};
};
