#include "Shortcuts.h"

#include <QtCore/qnamespace.h>

#include <array>

void Shortcuts::PollShortcuts(const KeyReader& keys, ShortcutCommands& commands) {
    // Nothing acts while any of the four keys is held.
    for (const int key : std::array{Qt::Key_F5, Qt::Key_F6, Qt::Key_Space, Qt::Key_Delete}) {
        if (keys(key) < 0) return;
    }
    if (keys(Qt::Key_Space) != SpaceState) {
        commands.RecordLap();
        SpaceState = keys(Qt::Key_Space);
    }
    if (keys(Qt::Key_F5) != F5State) {
        commands.StartClock();
        F5State = keys(Qt::Key_F5);
    }
    if (keys(Qt::Key_F6) != F6State) {
        commands.StopClock();
        F6State = keys(Qt::Key_F6);
    }
    // A Delete pressed while reset is not offered stays pending until it is.
    if (!commands.resetEnabled()) return;
    if (keys(Qt::Key_Delete) != DeleteState) {
        commands.ResetClock();
        DeleteState = keys(Qt::Key_Delete);
    }
}
