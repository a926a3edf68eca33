#pragma once

#include <QObject>
#include <QTimer>

#include "platform/system/FrameWakeup.h"

// A 1 ms-precise timer. It keeps the interval and the enabled state that its handler was
// written for: a stored layout's `Interval` and `Enabled` read back exactly as set. Its
// owner chooses separately how it really wakes: at that interval, once per display frame
// with the program's other frame timers, or not at all while a tick would change nothing.
// The choice saves wake-ups, never state.
class PreciseTimer : public QObject {
    Q_OBJECT

public:
    enum class Wake {
        // At its own interval, on a timer of its own.
        AtInterval,
        // Once per display frame, served by the program's frame wake-up after every timer
        // made before it.
        EachFrame,
        // Not at all: its ticks would change nothing.
        Never,
    };

    // A timer that can only wake at its own interval.
    explicit PreciseTimer(QObject* parent = nullptr);
    // A timer that can also wake with the program's frames, which must outlive it.
    explicit PreciseTimer(FrameWakeup& frames, QObject* parent = nullptr);
    ~PreciseTimer() override;

    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // How the timer wakes while it is enabled; AtInterval until told otherwise.
    void setWake(Wake wake);
    Wake wake() const { return m_wake; }
    // Whether it really wakes the program now.
    bool isWaking() const { return m_onFrames || m_ownTimer.isActive(); }

signals:
    void timeout();

private:
    void apply();

    FrameWakeup* m_frames = nullptr;
    FrameWakeup::Place m_place = 0;
    QTimer m_ownTimer;
    int m_interval = 0;
    bool m_enabled = false;
    Wake m_wake = Wake::AtInterval;
    bool m_onFrames = false;
};
