#pragma once

#include <QObject>
#include <QTimer>

// A 1 ms-precise timer that keeps the enabled state and the requested interval its
// handler was written for, while its owner may thin out the real wake-ups: a timer put
// to sleep delivers nothing (its owner knows a tick would change nothing), and a cadence
// slower than the interval serves ticks that are only seen once per display frame. Both
// save wake-ups, never state: the enabled state reads back exactly as it was set.
class PreciseTimer : public QObject {
    Q_OBJECT

public:
    explicit PreciseTimer(QObject* parent = nullptr);

    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The real interval between wake-ups; 0 wakes at the requested interval.
    void setCadence(int milliseconds);
    int cadence() const { return m_cadence; }
    void setAwake(bool awake);
    bool isAwake() const { return m_awake; }

    // Whether the timer really wakes the program now.
    bool isWaking() const { return m_timer.isActive(); }

signals:
    void timeout();

private:
    void apply();

    QTimer m_timer;
    int m_interval = 0;
    int m_cadence = 0;
    bool m_enabled = false;
    bool m_awake = true;
};
