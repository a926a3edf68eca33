#include "FrameWakeup.h"

#include <algorithm>

FrameWakeup::FrameWakeup(int interval) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(interval);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { wake(); });
}

void FrameWakeup::join(Place place, std::function<void()> serve) {
    const auto later = std::upper_bound(
        m_members.begin(), m_members.end(), place,
        [](Place joining, const Member& member) { return joining < member.place; });
    m_members.insert(later, Member{place, std::move(serve)});
    if (!m_timer.isActive()) m_timer.start();
}

void FrameWakeup::leave(Place place) {
    const auto member = find(place);
    if (member != m_members.end()) m_members.erase(member);
    if (m_members.empty()) m_timer.stop();
}

std::vector<FrameWakeup::Member>::iterator FrameWakeup::find(Place place) {
    const auto member =
        std::lower_bound(m_members.begin(), m_members.end(), place,
                         [](const Member& each, Place wanted) { return each.place < wanted; });
    return member != m_members.end() && member->place == place ? member : m_members.end();
}

// A member's handler may stop or destroy any timer, its own included. So a member is
// served only if it still belongs to the wake-up when its turn comes. It is served through
// a copy of its handler, since the member may be destroyed while the handler runs.
void FrameWakeup::wake() {
    std::vector<Place> places;
    places.reserve(m_members.size());
    for (const Member& member : m_members) places.push_back(member.place);
    for (const Place place : places) {
        const auto member = find(place);
        if (member == m_members.end()) continue;
        const std::function<void()> serve = member->serve;
        serve();
    }
}
