#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "Clock.h"
#include "CommandKeys.h"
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

    // The counter's reading at the moment a command was given (the window system's stamp
    // of its key or button); none for the moment it runs.
    using Moment = std::optional<std::int64_t>;

    static Offer offerIn(State state);
    // Where the stopwatch stands once the command has run in `state`.
    static State stateAfter(State state, Command command);

    Stopwatch(Counter& counter, LocalClock& localClock);

    // The listener hears of every command from now on; null for none.
    void setListener(StopwatchListener* listener) { m_listener = listener; }

    Clock::LoadResult load();
    // Brings the clock up to the counter, for the screen.
    Clock::TickResult tick();

    // The commands act at their moment, in the order given: a moment before the previous
    // command's counts as that one's, so that no command undoes a later one's time.
    void start(Moment at = std::nullopt);
    void stop(Moment at = std::nullopt);
    // Zeroes the clock and stops it; the recorded laps stay.
    void reset(Moment at = std::nullopt);
    LapTable::LapOutcome lap(Moment at = std::nullopt);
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
    std::int64_t readingAt(Moment at);

    Clock m_clock;
    LapTable m_laps;
    LapHistory m_history;
    LocalClock& m_localClock;
    bool m_stoppedSinceReset = false;
    // The counter's reading at the last command's moment.
    std::int64_t m_lastCommandAt = 0;
    StopwatchListener* m_listener = nullptr;
};
