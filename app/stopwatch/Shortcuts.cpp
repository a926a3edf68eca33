#include "Shortcuts.h"

void Shortcuts::PollShortcuts(const KeyReader& keys, const ResetOffered& resetOffered,
                              const Run& run) {
    // Nothing acts while any of the polled keys is held.
    for (const Qt::Key key : polledKeys()) {
        if (keys(key) < 0) return;
    }
    std::size_t polled = 0;
    for (const CommandKey& row : CommandKeys) {
        if (row.reach != KeyReach::Polled) continue;
        std::int16_t& stored = m_storedStates[polled++];
        // A Delete pressed while reset is not offered stays pending until it is; the
        // commands before it in this poll may just have offered it.
        if (row.command == Command::Reset && !resetOffered()) continue;
        const Qt::Key key = row.keys.key();
        if (keys(key) == stored) continue;
        run(row.command);
        stored = keys(key);
    }
}
