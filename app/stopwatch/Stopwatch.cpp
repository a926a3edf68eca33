#include "Stopwatch.h"

const QString Stopwatch::StartCaption = QStringLiteral("开始计时");
const QString Stopwatch::ContinueCaption = QStringLiteral("继续");

Stopwatch::Offer Stopwatch::offerIn(State state) {
    return {.startShown = !state.running,
            .startCaption = state.stoppedSinceReset ? ContinueCaption : StartCaption,
            .lapEnabled = state.running || state.stoppedSinceReset,
            .resetEnabled = !state.running};
}

Stopwatch::Stopwatch(Counter& counter) : m_clock(counter) {}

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
}

LapTable::LapOutcome Stopwatch::lap() { return m_laps.RecordLap(timeText()); }

void Stopwatch::clear() { m_laps.ClearRecords(); }
