#pragma once

#include <cstdint>
#include <functional>

// F5 starts or continues, F6 stops, Space records a lap and Delete resets. The keys are
// polled rather than handled as events: each key acts once per press, after it has been
// released, whichever window had it. A key's state is remembered as it was after its
// last action, so a press shows as a toggle that differs from it.
class Shortcuts {
public:
    enum class Command { Lap, Start, Stop, Reset };

    // The 16-bit state of a key (a Qt::Key): negative while down, lowest bit a toggle
    // that flips with every press.
    using KeyReader = std::function<std::int16_t(int key)>;
    // Whether the stopwatch offers reset now: Delete acts only then.
    using ResetOffered = std::function<bool()>;
    using Run = std::function<void(Command)>;

    // Runs the command of every key pressed and released since its last action, in the
    // order Space, F5, F6, Delete.
    void PollShortcuts(const KeyReader& keys, const ResetOffered& resetOffered, const Run& run);

    std::int16_t F5State = 0;
    std::int16_t F6State = 0;
    std::int16_t SpaceState = 0;
    std::int16_t DeleteState = 0;
};
