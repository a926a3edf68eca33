#pragma once

#include <QObject>
#include <cstdint>

// A 1 ms-precise timer that keeps the enabled state and the requested interval its
// handler was written for, while its owner may thin out the real wake-ups: a timer put
// to sleep delivers nothing (its owner knows a tick would change nothing), and a cadence
// slower than the interval serves ticks that are only seen once per display frame. Both
// save wake-ups, never state: the enabled state reads back exactly as it was set.
//
// Timers that wake at the same real interval share one wake-up of the program, and are
// served in the order they were made: two windows that draw once per display frame wake
// the program once a frame, not twice at different moments, and a window that shows what
// an older window computes sees that frame's result.
class PreciseTimer : public QObject {
    Q_OBJECT

public:
    explicit PreciseTimer(QObject* parent = nullptr);
    ~PreciseTimer() override;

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
    bool isWaking() const { return m_wakeInterval > 0; }

    // The order in which timers of one wake-up are served.
    std::uint64_t serial() const { return m_serial; }

signals:
    void timeout();

private:
    void apply();

    int m_interval = 0;
    int m_cadence = 0;
    bool m_enabled = false;
    bool m_awake = true;
    // The real interval of the wake-up this timer is served by; 0 while it is served by none.
    int m_wakeInterval = 0;
    std::uint64_t m_serial;
};
