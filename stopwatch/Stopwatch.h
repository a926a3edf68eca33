#pragma once

#include <QString>

#include "Clock.h"
#include "LapHistory.h"
#include "LapTable.h"
#include "StopwatchListener.h"

class LocalClock;

// The stopwatch without its window: the clock, the lap table and the history of every lap,
// the commands a user gives them, and what the window offers after each.
class Stopwatch {
public:
    // Where the stopwatch stands: whether the clock runs, and whether it has been stopped
    // since it was last at rest (the start button then continues).
    struct State {
        bool running = false;
        bool stoppedSinceReset = false;
    };

    // What the main window offers in a state. The start and the stop button share one
    // place, and exactly one of them is shown and enabled.
    struct Offer {
        bool startShown = true;
        QString startCaption;
        bool lapEnabled = false;
        bool resetEnabled = true;
        friend bool operator==(const Offer&, const Offer&) = default;
    };

    static const QString StartCaption;
    static const QString ContinueCaption;

    static Offer offerIn(State state);

    Stopwatch(Counter& counter, LocalClock& localClock);

    // The listener hears of every command from now on; null for none.
    void setListener(StopwatchListener* listener) { m_listener = listener; }

    Clock::LoadResult load();
    // Brings the clock up to the counter. The commands use the time of the last tick, so
    // the caller ticks right before a command to get the time of its moment.
    Clock::TickResult tick();

    void start();
    void stop();
    // Zeroes the clock and stops it; the recorded laps stay.
    void reset();
    LapTable::LapOutcome lap();
    void clear();
    void setNote(std::size_t lap, const QString& note);

    State state() const { return {m_clock.Running, m_stoppedSinceReset}; }
    Offer offer() const { return offerIn(state()); }
    QString timeText() const { return m_clock.timeText(); }
    std::int64_t elapsedMilliseconds() const;
    const LapTable& laps() const { return m_laps; }
    const LapHistory& history() const { return m_history; }

private:
    void tell(StopwatchListener::Command command);

    Clock m_clock;
    LapTable m_laps;
    LapHistory m_history;
    LocalClock& m_localClock;
    bool m_stoppedSinceReset = false;
    StopwatchListener* m_listener = nullptr;
};
