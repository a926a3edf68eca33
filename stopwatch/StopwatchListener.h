#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

#include "LapTable.h"

// Hears every change that the stopwatch makes to its laps, as it happens, with the ten
// slot texts after it. The run's journal is one: it keeps what a later start recovers.
class StopwatchListener {
public:
    enum class Command { Start, Stop, Reset, Clear };

    virtual ~StopwatchListener() = default;

    virtual void commandGiven(Command command, const LapTable::Slots& texts) = 0;
    // A lap: the table after it, and its time as text and in milliseconds.
    virtual void lapRecorded(const LapTable::Slots& texts, const QString& timeText,
                             std::int64_t elapsed) = 0;
    // The user typed a note for a lap, given by its index among the run's laps.
    virtual void noteTyped(std::size_t lap, const QString& note) = 0;
};
