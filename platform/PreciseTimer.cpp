#include "PreciseTimer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// One real timer for every PreciseTimer that wakes at its interval.
class SharedWakeup : public QObject {
public:
    SharedWakeup(int interval, QObject* parent) : QObject(parent) {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(interval);
        connect(&m_timer, &QTimer::timeout, this, &SharedWakeup::wake);
    }

    void join(PreciseTimer* member) {
        const auto place = std::upper_bound(
            m_members.begin(), m_members.end(), member,
            [](const PreciseTimer* a, const PreciseTimer* b) { return a->serial() < b->serial(); });
        m_members.insert(place, member);
        if (!m_timer.isActive()) m_timer.start();
    }

    void leave(PreciseTimer* member) {
        m_members.erase(std::remove(m_members.begin(), m_members.end(), member), m_members.end());
        if (m_members.empty()) m_timer.stop();
    }

private:
    // A handler may stop or destroy any timer, its own included: each is served only if
    // it still belongs to the wake-up when its turn comes.
    void wake() {
        const std::vector<PreciseTimer*> members = m_members;
        for (PreciseTimer* member : members) {
            if (std::find(m_members.begin(), m_members.end(), member) != m_members.end()) {
                emit member->timeout();
            }
        }
    }

    QTimer m_timer;
    std::vector<PreciseTimer*> m_members;
};

// The wake-ups live as long as the application; one that serves nobody sleeps.
QPointer<SharedWakeup>& wakeupAt(int interval) {
    static std::map<int, QPointer<SharedWakeup>> wakeups;
    return wakeups[interval];
}

void join(int interval, PreciseTimer* member) {
    QPointer<SharedWakeup>& wakeup = wakeupAt(interval);
    if (!wakeup) wakeup = new SharedWakeup(interval, QCoreApplication::instance());
    wakeup->join(member);
}

void leave(int interval, PreciseTimer* member) {
    if (SharedWakeup* wakeup = wakeupAt(interval)) wakeup->leave(member);
}

std::uint64_t nextSerial() {
    static std::uint64_t made = 0;
    return ++made;
}

}  // namespace

PreciseTimer::PreciseTimer(QObject* parent) : QObject(parent), m_serial(nextSerial()) {}

PreciseTimer::~PreciseTimer() {
    if (m_wakeInterval > 0) leave(m_wakeInterval, this);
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
    const int interval = m_cadence > 0 ? m_cadence : m_interval;
    const int wakeInterval = m_enabled && m_awake && interval > 0 ? interval : 0;
    if (wakeInterval == m_wakeInterval) return;
    if (m_wakeInterval > 0) leave(m_wakeInterval, this);
    m_wakeInterval = wakeInterval;
    if (m_wakeInterval > 0) join(m_wakeInterval, this);
}
