#include "Shortcuts.h"

#include <algorithm>
#include <utility>

namespace {

// The first row of the table that holds the key; the table's size for a key not in it.
std::size_t rowOf(Qt::Key key) {
    const std::array keys = allKeys();
    return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

}  // namespace

void Shortcuts::keyWentDown(Qt::Key key, bool withStopwatch, const StateNow& now) {
    const std::size_t row = rowOf(key);
    if (row == CommandKeys.size()) return;
    const CommandKey& entry = CommandKeys[row];
    bool kept = entry.scope == KeyScope::Anywhere || withStopwatch;
    if (kept && entry.command == Command::Reset) {
        Stopwatch::State then = now();
        for (const Press& waiting : m_queue) then = Stopwatch::stateAfter(then, waiting.command);
        kept = Stopwatch::offerIn(then).resetEnabled;
    }
    switch (entry.reach) {
        case KeyReach::Shortcut:
            m_pressedShortcuts[row] = kept;
            return;
        case KeyReach::Queued:
            m_pressKept[row] = kept;
            return;
    }
}

void Shortcuts::keyWentUp(Qt::Key key, Stopwatch::Moment at) {
    const std::size_t row = rowOf(key);
    if (row == CommandKeys.size() || !std::exchange(m_pressKept[row], false)) return;
    m_queue.push_back({CommandKeys[row].command, at});
}

void Shortcuts::buttonPressed(Command command, Stopwatch::Moment at) {
    m_queue.push_back({command, at});
}

bool Shortcuts::takeShortcutPress(Qt::Key key) {
    const std::size_t row = rowOf(key);
    return row < CommandKeys.size() && std::exchange(m_pressedShortcuts[row], false);
}

void Shortcuts::runWaiting(const StateNow& now, const Run& run) {
    while (!m_queue.empty()) {
        const Press press = m_queue.front();
        m_queue.pop_front();
        // A reset that a command before it took away (F5 started the clock) is dropped, not
        // kept for the next stop.
        if (press.command == Command::Reset && !Stopwatch::offerIn(now()).resetEnabled) continue;
        run(press);
    }
}
