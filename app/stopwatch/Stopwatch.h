#pragma once

#include <QString>

#include "Clock.h"
#include "LapTable.h"
#include "RecordFile.h"

// The stopwatch without its window: the clock, the lap table and the record file, the
// commands a user gives them, and what the window offers after each.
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

    Stopwatch(Counter& counter, LineAppender& appender, LocalClock& localClock,
              RecordFileLocation recordFile);

    Clock::LoadResult load();
    // Brings the clock up to the counter. The commands read the time as the last tick
    // left it, so their caller ticks right before them to read the time of their moment.
    Clock::TickResult tick();

    void start();
    void stop();
    // Zeroes the clock and stops it; the recorded laps stay.
    void reset();
    LapTable::LapOutcome lap();
    void clear();
    // Appends the blocks that could not be saved before, then the table unless it holds
    // no record, to the record file.
    RecordFile::SaveOutcome save();
    // Appends the blocks that could not be saved to another file, as they stand.
    RecordFile::SaveOutcome saveWaitingTo(const QString& path);
    int waitingBlocks() const { return m_recordFile.waitingCount(); }

    State state() const { return {m_clock.Running, m_stoppedSinceReset}; }
    Offer offer() const { return offerIn(state()); }
    QString timeText() const { return m_clock.timeText(); }
    const LapTable& laps() const { return m_laps; }
    const QString& recordPath() const { return m_recordFile.path(); }
    const RecordFileLocation& recordLocation() const { return m_recordFile.location(); }

private:
    Clock m_clock;
    LapTable m_laps;
    RecordFile m_recordFile;
    bool m_stoppedSinceReset = false;
};
