#pragma once

#include <QHash>
#include <QObject>
#include <cstdint>

class QWindow;

// The state of a few keys, kept from the program's own key events in any of its windows.
// For each key it knows whether the key is down now, and keeps a toggle that flips with
// every press. A read gives both in one 16-bit value: negative while the key is down, and
// the lowest bit is the toggle. Keyboard auto-repeat is not a press: a held key is one
// press.
class KeyState : public QObject {
    Q_OBJECT

public:
    // Watches the given keys (Qt::Key values) in every window of the application, and
    // asks the window system to send a held key as presses only.
    explicit KeyState(const QList<int>& keys, QObject* parent = nullptr);

    std::int16_t read(int key) const;

signals:
    // A watched key went down as a new press, not as the auto-repeat of a held key, in
    // the given window of the program.
    void pressed(int key, QWindow* window);
    // A watched key went down or up.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        bool down = false;
        bool toggled = false;
        // The window system's time of the key's last release: 0 before the first, and
        // where the window system gives no time.
        quint64 releasedAt = 0;
    };

    void releaseAll();

    QHash<int, Key> m_keys;
};
