#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>

class EventMoments;
class QWindow;

// The state of a few keys, kept from the program's own key events in any of its windows:
// whether each is down now, and when a press went down and when it was let go of. Keyboard
// auto-repeat is not a press: a held key is one press.
class KeyState : public QObject {
    Q_OBJECT

public:
    // Watches the given keys (Qt::Key values) in every window of the application, and
    // asks the window system to send a held key as presses only.
    KeyState(const QList<int>& keys, EventMoments& moments, QObject* parent = nullptr);

    bool down(int key) const { return m_keys.value(key).down; }

signals:
    // A watched key went down as a new press, not as the auto-repeat of a held key, in
    // the given window of the program.
    void pressed(int key, QWindow* window);
    // A watched key was let go of, at the counter's reading `at` (see EventMoments). A key
    // still down when the program loses the keyboard counts as let go of then: its
    // release goes to another program.
    void released(int key, std::optional<std::int64_t> at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        bool down = false;
        // The window system's time of the key's last release: 0 before the first, and
        // where the window system gives no time.
        quint64 releasedAt = 0;
    };
    struct Release {
        int key = 0;
        std::optional<std::int64_t> at;
    };

    void settle();
    void releaseAll();

    EventMoments& m_moments;
    QHash<int, Key> m_keys;
    // A release that may yet turn out to be an auto-repeat: told once the key's next
    // event, another key's event or the next pass of the event loop says it was not.
    std::optional<Release> m_unsettled;
    QTimer m_settleTimer;
};
