#include "LapHistory.h"

#include <algorithm>
#include <cstdlib>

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
    m_laps.push_back(lap);
}

void LapHistory::setNote(std::size_t index, const QString& note) {
    if (index < m_laps.size()) m_laps[index].note = note;
}

LapHistory::Mark LapHistory::markOf(std::size_t index) const {
    if (index >= m_laps.size()) return Mark::None;
    const int group = m_laps[index].group;
    std::int64_t fastest = m_laps[index].interval;
    std::int64_t slowest = fastest;
    for (const Lap& lap : m_laps) {
        if (lap.group != group) continue;
        fastest = std::min(fastest, lap.interval);
        slowest = std::max(slowest, lap.interval);
    }
    if (fastest == slowest) return Mark::None;
    if (m_laps[index].interval == fastest) return Mark::Fastest;
    if (m_laps[index].interval == slowest) return Mark::Slowest;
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
