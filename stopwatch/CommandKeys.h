#pragma once

#include <QtCore/qnamespace.h>

#include <algorithm>
#include <array>
#include <cstddef>

// The commands that a user gives with the keyboard.
enum class Command {
    Lap,
    Start,
    Stop,
    Reset,
    Save,
    ShowBigScreen,
    MoveBigScreen,
    CloseBigScreen,
    ShowLaps,
    CopySlots,
};

// How a key reaches its command.
enum class KeyReach {
    // The stopwatch's own four keys are queued rather than taken as shortcuts, so that
    // each acts once per press, at its release, in the order of the releases, whichever of
    // the program's windows has the keyboard and whatever control in it has the focus: a
    // focused button would otherwise take Space, and a shortcut acts at the press, not at
    // the release.
    Queued,
    // The program's further keys are shortcuts of the stopwatch's windows: they act as
    // the key goes down, in the main window and the big screen.
    Shortcut,
};

// Where a key acts.
enum class KeyScope {
    // Wherever the program has the keyboard, its dialogs included: a start or a stop
    // must never be lost, nor come late.
    Anywhere,
    // Only while the keyboard is with the stopwatch: in its main window or the big screen,
    // and not in a field that takes text. Elsewhere the key is the dialog's or the
    // field's, as users expect: Space presses the focused button, Delete edits.
    Stopwatch,
};

struct CommandKey {
    QKeyCombination keys;
    Command command;
    KeyReach reach;
    KeyScope scope;
    // What the key does, as --help and the docs tell it; UTF-8.
    const char* description;
};

// Every key of the program and its command. The key state watches keys without their
// modifiers, so F11 and Shift+F11 are one key to it. A press of F11 goes to whichever of
// the two shortcuts Qt activates; the two rows therefore share their reach and scope.
inline constexpr std::array CommandKeys = {
    CommandKey{Qt::Key_Space, Command::Lap, KeyReach::Queued, KeyScope::Stopwatch, "计次"},
    CommandKey{Qt::Key_F5, Command::Start, KeyReach::Queued, KeyScope::Anywhere, "开始或继续"},
    CommandKey{Qt::Key_F6, Command::Stop, KeyReach::Queued, KeyScope::Anywhere, "停止"},
    CommandKey{Qt::Key_Delete, Command::Reset, KeyReach::Queued, KeyScope::Stopwatch, "重置清零"},
    CommandKey{Qt::CTRL | Qt::Key_S, Command::Save, KeyReach::Shortcut, KeyScope::Stopwatch,
               "保存数据"},
    CommandKey{Qt::Key_F11, Command::ShowBigScreen, KeyReach::Shortcut, KeyScope::Stopwatch,
               "打开大屏（已打开时回到最前）"},
    CommandKey{Qt::SHIFT | Qt::Key_F11, Command::MoveBigScreen, KeyReach::Shortcut,
               KeyScope::Stopwatch, "把打开的大屏移到下一个屏幕（如投影仪）"},
    CommandKey{Qt::Key_Escape, Command::CloseBigScreen, KeyReach::Shortcut, KeyScope::Stopwatch,
               "关闭大屏"},
    CommandKey{Qt::CTRL | Qt::Key_L, Command::ShowLaps, KeyReach::Shortcut, KeyScope::Stopwatch,
               "计次详情：全部计次、单圈与备注（或右键点击记录）"},
    CommandKey{Qt::CTRL | Qt::Key_C, Command::CopySlots, KeyReach::Shortcut, KeyScope::Stopwatch,
               "复制记录（在计次详情中复制计次）"},
};

inline constexpr std::size_t QueuedKeyCount = static_cast<std::size_t>(
    std::count_if(CommandKeys.begin(), CommandKeys.end(),
                  [](const CommandKey& row) { return row.reach == KeyReach::Queued; }));

// The queued keys in the table's order.
constexpr std::array<Qt::Key, QueuedKeyCount> queuedKeys() {
    std::array<Qt::Key, QueuedKeyCount> keys{};
    std::size_t count = 0;
    for (const CommandKey& row : CommandKeys) {
        if (row.reach == KeyReach::Queued) keys[count++] = row.keys.key();
    }
    return keys;
}

// The key of every row in the table's order, without its modifiers: the keys whose
// presses the program watches.
constexpr std::array<Qt::Key, CommandKeys.size()> allKeys() {
    std::array<Qt::Key, CommandKeys.size()> keys{};
    for (std::size_t row = 0; row < CommandKeys.size(); ++row) {
        keys[row] = CommandKeys[row].keys.key();
    }
    return keys;
}
