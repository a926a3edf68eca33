#include "KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>

KeyState::KeyState(const QList<int>& keys, QObject* parent) : QObject(parent) {
    for (const int key : keys) m_keys.insert(key, Key{});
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

bool KeyState::eventFilter(QObject* watched, QEvent* event) {
    // A key event reaches the window first and is then passed on to widgets and their
    // parents; taking it at the window sees each event exactly once.
    const bool press = event->type() == QEvent::KeyPress;
    if (!watched->isWindowType() || !(press || event->type() == QEvent::KeyRelease)) return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    auto found = m_keys.find(keyEvent->key());
    if (found == m_keys.end() || keyEvent->isAutoRepeat()) return false;
    if (press && !found->down) found->toggled = !found->toggled;
    found->down = press;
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
