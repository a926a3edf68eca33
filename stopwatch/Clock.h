#pragma once

#include <QString>
#include <cstdint>

class Counter;

// The stopwatch's clock. Time is never counted by ticks: each tick asks the counter how
// much time has passed since the previous reading and adds exactly that, keeping the
// sub-millisecond rest in a fixed-point accumulator so that rounding never drifts.
class Clock {
public:
    // Ten-thousandths of a millisecond per millisecond: the accumulator's fixed point.
    static constexpr std::int64_t AccumulatorScale = 10'000;

    enum class LoadResult { Ready, FrequencyFailed, CounterFailed };
    enum class TickResult { Idle, CounterFailed, Advanced };

    explicit Clock(Counter& counter) : m_counter(counter) {}

    // Queries the counter's frequency, then reads the counter into LastCount; stops at
    // the first of the two that fails.
    LoadResult load();
    // The counter now; the last reading where the counter cannot be read, so that a failed
    // read counts no time.
    std::int64_t now();
    // Counts on from the counter's `reading`, so that time before it is not counted.
    void RebaseCounter(std::int64_t reading) { LastCount = reading; }
    // Zeroes the reading and counts from the counter's `reading`.
    void ZeroClock(std::int64_t reading);
    // Adds the time measured since the last reading, when running.
    TickResult ClockTick();

    // Each command acts at the counter's `reading` of its moment, which may lie before the
    // last tick: the clock then goes back to that moment.
    //
    // Runs from zero when the reading is zero, otherwise on from the reading, without
    // counting the time that the clock stood still.
    void start(std::int64_t reading);
    // Stops the clock at the time it had at `reading`.
    void stop(std::int64_t reading);
    // Stops the clock at zero.
    void reset(std::int64_t reading);
    // The clock as it reads at the counter's `reading`, this one unchanged: a lap's time.
    Clock at(std::int64_t reading) const;

    // The reading as hours (at least two digits), minutes, seconds and milliseconds (at
    // least three digits): "00:00:00.000" at rest.
    QString timeText() const;

    bool Running = false;
    std::int64_t Frequency = 0;
    std::int64_t LastCount = 0;
    // Measured time not yet moved into Milliseconds, in ten-thousandths of a millisecond;
    // below one millisecond after every tick.
    std::int64_t MsAccumulator = 0;
    // The reading. After every tick each field lies within its unit (Milliseconds below
    // 1000), and Hours stops at its 16-bit limit, the clock holding at 32767:59:59.999.
    std::int16_t Hours = 0;
    std::int16_t Minutes = 0;
    std::int16_t Seconds = 0;
    std::int16_t Milliseconds = 0;

private:
    void advanceTo(std::int64_t reading);
    void addMilliseconds(std::int64_t whole);
    void carryAll(std::int64_t milliseconds);
    void holdAtLimit();

    Counter& m_counter;
};
