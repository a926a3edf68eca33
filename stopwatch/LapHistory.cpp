#include "LapHistory.h"

#include <QtGlobal>
#include <cstdlib>
#include <functional>

namespace {

// A lap beyond the bound takes it alone; a lap at the bound joins its span.
template <typename Beyond>
void keepBound(LapHistory::Extreme& bound, std::int64_t interval, std::size_t index,
               Beyond beyond) {
    if (beyond(interval, bound.interval)) {
        bound = {interval, index, index};
    } else if (interval == bound.interval) {
        bound.last = index;
    }
}

}  // namespace

void LapHistory::record(const QString& timeText, std::int64_t elapsed, const QDateTime& at) {
    Lap lap;
    lap.timeText = timeText;
    lap.elapsed = elapsed;
    lap.interval = elapsed;
    lap.at = at;
    if (!m_laps.empty()) {
        const Lap& previous = m_laps.back();
        if (m_newGroup) {
            lap.group = previous.group + 1;
        } else {
            lap.group = previous.group;
            lap.number = previous.number + 1;
            lap.interval = elapsed - previous.elapsed;
            lap.difference = lap.interval - previous.interval;
        }
    }
    m_newGroup = false;
    const std::size_t index = m_laps.size();
    if (lap.number == 1) {
        const Extreme alone{lap.interval, index, index};
        m_groups.push_back({alone, alone});
    } else {
        keepBound(m_groups.back().fastest, lap.interval, index, std::less<>());
        keepBound(m_groups.back().slowest, lap.interval, index, std::greater<>());
    }
    m_laps.push_back(lap);
}

void LapHistory::setNote(std::size_t index, const QString& note) {
    if (index < m_laps.size()) m_laps[index].note = note;
}

const LapHistory::Group& LapHistory::groupOf(std::size_t index) const {
    Q_ASSERT_X(index < m_laps.size(), "LapHistory::groupOf", "no such lap");
    return m_groups[static_cast<std::size_t>(m_laps[index].group - 1)];
}

// Where the group's intervals all agree, no lap stands out.
LapHistory::Mark LapHistory::markOf(std::size_t index) const {
    if (index >= m_laps.size()) return Mark::None;
    const Group& group = groupOf(index);
    const std::int64_t interval = m_laps[index].interval;
    if (group.fastest.interval == group.slowest.interval) return Mark::None;
    if (interval == group.fastest.interval) return Mark::Fastest;
    if (interval == group.slowest.interval) return Mark::Slowest;
    return Mark::None;
}

std::int64_t LapHistory::currentLap(std::int64_t elapsed) const {
    if (m_laps.empty() || m_newGroup) return elapsed;
    return elapsed - m_laps.back().elapsed;
}

QString durationText(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

QString differenceText(std::int64_t milliseconds) {
    const QString sign = milliseconds > 0   ? QStringLiteral("+")
                         : milliseconds < 0 ? QStringLiteral("−")
                                            : QStringLiteral("±");
    return sign + durationText(std::abs(milliseconds));
}
