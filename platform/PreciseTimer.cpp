#include "PreciseTimer.h"

PreciseTimer::PreciseTimer(QObject* parent) : QObject(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PreciseTimer::timeout);
}

void PreciseTimer::setInterval(int milliseconds) {
    m_interval = milliseconds;
    apply();
}

void PreciseTimer::setEnabled(bool enabled) {
    m_enabled = enabled;
    apply();
}

void PreciseTimer::setCadence(int milliseconds) {
    m_cadence = milliseconds;
    apply();
}

void PreciseTimer::setAwake(bool awake) {
    m_awake = awake;
    apply();
}

void PreciseTimer::apply() {
    const int wakeInterval = m_cadence > 0 ? m_cadence : m_interval;
    const bool waking = m_enabled && m_awake && wakeInterval > 0;
    if (!waking) {
        m_timer.stop();
        return;
    }
    if (m_timer.isActive() && m_timer.interval() == wakeInterval) return;
    m_timer.start(wakeInterval);
}
