#pragma once

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Every lap of this run of the program, beyond the ten slots: a lap outlives the clear and
// the wrap of the slot table, and each reset starts a new group. Each lap has its interval
// since the previous lap of its group (the first since the group's start), the difference
// to the previous interval, and a note that the user types.
class LapHistory {
public:
    // How an interval stands in its group: marked only where the group's intervals differ.
    enum class Mark { None, Fastest, Slowest };

    struct Lap {
        int group = 1;              // from 1, one more after each reset that followed a lap
        int number = 1;             // within the group, from 1
        QString timeText;           // the cumulative time, as the slot shows it
        std::int64_t elapsed = 0;   // the cumulative time in milliseconds
        std::int64_t interval = 0;  // milliseconds since the group's previous lap
        // To the previous interval of the group; none for a group's first lap.
        std::optional<std::int64_t> difference;
        QDateTime at;  // the local date and time of the lap
        QString note;
    };

    // The fastest or the slowest interval of a group, and the span of its laps: every lap
    // of the group with that interval lies between the first and the last, both included.
    struct Extreme {
        std::int64_t interval = 0;
        std::size_t first = 0;
        std::size_t last = 0;
        friend bool operator==(const Extreme&, const Extreme&) = default;
    };

    // A group's bounds, kept as its laps come, so that a lap's mark is known at once and a
    // view can tell which marks a new lap moved: only the laps at a bound that moved.
    struct Group {
        Extreme fastest;
        Extreme slowest;
        friend bool operator==(const Group&, const Group&) = default;
    };

    void record(const QString& timeText, std::int64_t elapsed, const QDateTime& at);
    // The clock was reset: the next lap starts a new group.
    void startNewGroup() { m_newGroup = true; }
    // Whether the next lap starts a new group.
    bool newGroupPending() const { return m_newGroup && !m_laps.empty(); }
    void setNote(std::size_t index, const QString& note);

    const std::vector<Lap>& laps() const { return m_laps; }
    // The group of each lap, from group 1.
    const std::vector<Group>& groups() const { return m_groups; }
    const Group& groupOf(std::size_t index) const;
    Mark markOf(std::size_t index) const;
    // The running time of the current lap at the given cumulative time: since the last
    // lap of the group, or since the group's start.
    std::int64_t currentLap(std::int64_t elapsed) const;

private:
    std::vector<Lap> m_laps;
    std::vector<Group> m_groups;
    bool m_newGroup = false;
};

// A length of time as the clock shows it: hours (at least two digits), minutes, seconds
// and milliseconds, "00:01:02.345".
QString durationText(std::int64_t milliseconds);
// A difference of two intervals, signed: "+00:00:00.120", "−00:00:00.120", "±00:00:00.000".
QString differenceText(std::int64_t milliseconds);
