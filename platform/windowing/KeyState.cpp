#include "KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include "platform/windowing/KeyRepeat.h"

KeyState::KeyState(const QList<int>& keys, QObject* parent) : QObject(parent) {
    for (const int key : keys) m_keys.insert(key, Key{});
    // A held key then sends presses of a key already down, plainly no new press; where
    // the window system refuses, the events still tell (below).
    requestDetectableAutoRepeat();
    QCoreApplication::instance()->installEventFilter(this);
    // A key released while another program has the keyboard sends us no release; it
    // must not stay down for ever and block every shortcut.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) releaseAll();
            });
}

std::int16_t KeyState::read(int key) const {
    const Key state = m_keys.value(key);
    std::uint16_t value = state.toggled ? 1 : 0;
    if (state.down) value |= 0xFF80;
    return static_cast<std::int16_t>(value);
}

// Auto-repeat comes as presses of a key that is already down, or as pairs of release and
// press that the toolkit marks as repeats where it can tell. Where it cannot, the repeated
// press has the same window-system time as the release before it. A real second press
// comes at least a millisecond later.
bool KeyState::eventFilter(QObject* watched, QEvent* event) {
    // A key event reaches the window first and is then passed on to widgets and their
    // parents; taking it at the window sees each event exactly once. A press reaches it
    // first as a shortcut override, and as a key press only if no shortcut takes it: the
    // first of the two is the press, the second finds the key down.
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::ShortcutOverride || type == QEvent::KeyPress;
    if (!watched->isWindowType() || !(press || type == QEvent::KeyRelease)) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    auto found = m_keys.find(keyEvent->key());
    if (found == m_keys.end() || keyEvent->isAutoRepeat() || found->down == press) return false;
    const bool newPress =
        press && (found->releasedAt == 0 || keyEvent->timestamp() != found->releasedAt);
    if (!press) found->releasedAt = keyEvent->timestamp();
    if (newPress) found->toggled = !found->toggled;
    found->down = press;
    if (newPress) emit pressed(keyEvent->key(), static_cast<QWindow*>(watched));
    emit changed();
    return false;
}

void KeyState::releaseAll() {
    bool released = false;
    for (Key& key : m_keys) {
        released = released || key.down;
        key.down = false;
    }
    if (released) emit changed();
}
