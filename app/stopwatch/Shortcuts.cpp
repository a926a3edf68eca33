#include "Shortcuts.h"

#include <QtCore/qnamespace.h>

#include <array>

void Shortcuts::PollShortcuts(const KeyReader& keys, const ResetOffered& resetOffered,
                              const Run& run) {
    // Nothing acts while any of the four keys is held.
    for (const int key : std::array{Qt::Key_F5, Qt::Key_F6, Qt::Key_Space, Qt::Key_Delete}) {
        if (keys(key) < 0) return;
    }
    if (keys(Qt::Key_Space) != SpaceState) {
        run(Command::Lap);
        SpaceState = keys(Qt::Key_Space);
    }
    if (keys(Qt::Key_F5) != F5State) {
        run(Command::Start);
        F5State = keys(Qt::Key_F5);
    }
    if (keys(Qt::Key_F6) != F6State) {
        run(Command::Stop);
        F6State = keys(Qt::Key_F6);
    }
    // A Delete pressed while reset is not offered stays pending until it is.
    if (!resetOffered()) return;
    if (keys(Qt::Key_Delete) != DeleteState) {
        run(Command::Reset);
        DeleteState = keys(Qt::Key_Delete);
    }
}
