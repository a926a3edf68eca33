#include "Stopwatch.h"

#include "platform/LocalClock.h"

const QString Stopwatch::StartCaption = QStringLiteral("开始计时");
const QString Stopwatch::ContinueCaption = QStringLiteral("继续");

Stopwatch::Offer Stopwatch::offerIn(State state) {
    return {.startShown = !state.running,
            .startCaption = state.stoppedSinceReset ? ContinueCaption : StartCaption,
            .lapEnabled = state.running || state.stoppedSinceReset,
            .resetEnabled = !state.running};
}

Stopwatch::Stopwatch(Counter& counter, LocalClock& localClock)
    : m_clock(counter), m_localClock(localClock) {}

Clock::LoadResult Stopwatch::load() {
    const Clock::LoadResult result = m_clock.load();
    if (result == Clock::LoadResult::Ready) m_clock.ZeroClock();
    return result;
}

Clock::TickResult Stopwatch::tick() { return m_clock.ClockTick(); }

void Stopwatch::start() { m_clock.start(); }

void Stopwatch::stop() {
    m_clock.stop();
    m_stoppedSinceReset = true;
}

void Stopwatch::reset() {
    m_clock.reset();
    m_stoppedSinceReset = false;
    m_history.startNewGroup();
}

LapTable::LapOutcome Stopwatch::lap() {
    const QString text = timeText();
    m_history.record(text, elapsedMilliseconds(),
                     QDateTime(m_localClock.currentDate(), m_localClock.currentTime()));
    return m_laps.RecordLap(text);
}

std::int64_t Stopwatch::elapsedMilliseconds() const {
    const std::int64_t minutes = std::int64_t{m_clock.Hours} * 60 + m_clock.Minutes;
    return (minutes * 60 + m_clock.Seconds) * 1000 + m_clock.Milliseconds;
}

void Stopwatch::clear() { m_laps.ClearRecords(); }
