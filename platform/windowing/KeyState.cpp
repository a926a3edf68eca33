#include "KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include "platform/windowing/EventMoments.h"
#include "platform/windowing/KeyRepeat.h"

KeyState::KeyState(const QList<int>& keys, EventMoments& moments, QObject* parent)
    : QObject(parent), m_moments(moments) {
    for (const int key : keys) m_keys.insert(key, Key{});
    // A held key then sends presses of a key already down, plainly no new press; where
    // the window system refuses, the events still tell (below).
    requestDetectableAutoRepeat();
    QCoreApplication::instance()->installEventFilter(this);
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(0);
    connect(&m_settleTimer, &QTimer::timeout, this, &KeyState::settle);
    // A key released while another program has the keyboard sends us no release; it
    // must not stay down for ever and block every command.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) releaseAll();
            });
}

// Auto-repeat comes as presses of a key that is already down, or as pairs of release and
// press that the toolkit marks as repeats where it can tell. Where it cannot, the repeated
// press has the same window-system time as the release before it, and follows it at once.
// A real second press comes at least a millisecond later.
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
    const bool repeat = press && found->releasedAt != 0 &&
                        keyEvent->timestamp() == found->releasedAt && m_unsettled &&
                        m_unsettled->key == keyEvent->key();
    if (repeat) {
        m_unsettled.reset();
        found->down = true;
        return false;
    }
    settle();
    found->down = press;
    if (press) {
        emit pressed(keyEvent->key(), static_cast<QWindow*>(watched));
        return false;
    }
    found->releasedAt = keyEvent->timestamp();
    m_unsettled = Release{keyEvent->key(), m_moments.momentOf(*keyEvent)};
    m_settleTimer.start();
    return false;
}

void KeyState::settle() {
    if (!m_unsettled) return;
    const Release release = *m_unsettled;
    m_unsettled.reset();
    emit released(release.key, release.at);
}

void KeyState::releaseAll() {
    settle();
    for (auto key = m_keys.begin(); key != m_keys.end(); ++key) {
        if (!key->down) continue;
        key->down = false;
        emit released(key.key(), m_moments.now());
    }
}
