#include "PreciseTimer.h"

PreciseTimer::PreciseTimer(QObject* parent) : QObject(parent) {
    m_ownTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_ownTimer, &QTimer::timeout, this, &PreciseTimer::timeout);
}

PreciseTimer::PreciseTimer(FrameWakeup& frames, QObject* parent) : PreciseTimer(parent) {
    m_frames = &frames;
    m_place = frames.nextPlace();
}

PreciseTimer::~PreciseTimer() {
    if (m_onFrames) m_frames->leave(m_place);
}

void PreciseTimer::setInterval(int milliseconds) {
    m_interval = milliseconds;
    apply();
}

void PreciseTimer::setEnabled(bool enabled) {
    m_enabled = enabled;
    apply();
}

void PreciseTimer::setWake(Wake wake) {
    if (wake == Wake::EachFrame && !m_frames) {
        qFatal("PreciseTimer %s was made without the frame wake-up", qPrintable(objectName()));
    }
    m_wake = wake;
    apply();
}

void PreciseTimer::apply() {
    const bool ticking = m_enabled && m_interval > 0;
    const bool onFrames = ticking && m_wake == Wake::EachFrame;
    if (onFrames != m_onFrames) {
        m_onFrames = onFrames;
        if (onFrames) {
            m_frames->join(m_place, [this] { emit timeout(); });
        } else {
            m_frames->leave(m_place);
        }
    }
    if (ticking && m_wake == Wake::AtInterval) {
        if (!m_ownTimer.isActive() || m_ownTimer.interval() != m_interval) {
            m_ownTimer.start(m_interval);
        }
    } else {
        m_ownTimer.stop();
    }
}
