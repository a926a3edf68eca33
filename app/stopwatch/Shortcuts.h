#pragma once

#include <cstdint>
#include <functional>

// What the shortcut keys run; the main window's commands.
class ShortcutCommands {
public:
    virtual ~ShortcutCommands() = default;
    virtual void RecordLap() = 0;
    virtual void StartClock() = 0;
    virtual void StopClock() = 0;
    virtual void ResetClock() = 0;
    // Delete acts only while the reset command is offered.
    virtual bool resetEnabled() const = 0;
};

// F5 starts or continues, F6 stops, Space records a lap and Delete resets. The keys are
// polled rather than handled as events: each key acts once per press, after it has been
// released, whichever window had it. A key's state is remembered as it was after its
// last action, so a press shows as a toggle that differs from it.
class Shortcuts {
public:
    // The 16-bit state of a key (a Qt::Key): negative while down, lowest bit a toggle
    // that flips with every press.
    using KeyReader = std::function<std::int16_t(int key)>;

    void PollShortcuts(const KeyReader& keys, ShortcutCommands& commands);

    std::int16_t F5State = 0;
    std::int16_t F6State = 0;
    std::int16_t SpaceState = 0;
    std::int16_t DeleteState = 0;
};
