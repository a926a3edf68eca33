#include "Shortcuts.h"

#include <algorithm>
#include <utility>

namespace {

// The first row of the table that holds the key; the table's size for a key not in it.
std::size_t rowOf(Qt::Key key) {
    const std::array keys = allKeys();
    return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

// The state that a key reading `state` now will have once released: its toggle bit only.
std::int16_t onceReleased(std::int16_t state) { return static_cast<std::int16_t>(state & 1); }

}  // namespace

void Shortcuts::keyWentDown(Qt::Key key, std::int16_t state, bool withStopwatch,
                            const ResetOffered& resetOffered) {
    const std::size_t row = rowOf(key);
    if (row == CommandKeys.size()) return;
    const CommandKey& entry = CommandKeys[row];
    const bool dropped = (entry.scope == KeyScope::Stopwatch && !withStopwatch) ||
                         (entry.command == Command::Reset && !resetOffered());
    switch (entry.reach) {
        case KeyReach::Shortcut:
            m_pressedShortcuts[row] = !dropped;
            return;
        case KeyReach::Polled:
            // Once released, a dropped key reads as it would after its action.
            if (dropped) m_storedStates[row] = onceReleased(state);
            return;
    }
}

bool Shortcuts::takeShortcutPress(Qt::Key key) {
    const std::size_t row = rowOf(key);
    return row < CommandKeys.size() && std::exchange(m_pressedShortcuts[row], false);
}

void Shortcuts::PollShortcuts(const KeyReader& keys, const ResetOffered& resetOffered,
                              const Run& run) {
    // Nothing acts while any of the polled keys is held.
    for (const Qt::Key key : polledKeys()) {
        if (keys(key) < 0) return;
    }
    for (std::size_t row = 0; row < CommandKeys.size(); ++row) {
        const CommandKey& entry = CommandKeys[row];
        if (entry.reach != KeyReach::Polled) continue;
        const Qt::Key key = entry.keys.key();
        std::int16_t& stored = m_storedStates[row];
        if (keys(key) == stored) continue;
        // A Delete whose reset a command before it took away (F5 started the clock) is
        // dropped, not kept for the next stop.
        if (entry.command != Command::Reset || resetOffered()) run(entry.command);
        stored = keys(key);
    }
}
