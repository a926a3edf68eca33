#include "Stopwatch.h"

const QString Stopwatch::StartCaption = QStringLiteral("开始计时");
const QString Stopwatch::ContinueCaption = QStringLiteral("继续");

Stopwatch::Offer Stopwatch::offerIn(State state) {
    return {.startShown = !state.running,
            .startCaption = state.stoppedSinceReset ? ContinueCaption : StartCaption,
            .lapEnabled = state.running || state.stoppedSinceReset,
            .resetEnabled = !state.running};
}

Stopwatch::Stopwatch(Counter& counter, LineAppender& appender, LocalClock& localClock,
                     RecordFileLocation recordFile)
    : m_clock(counter), m_recordFile(appender, localClock, std::move(recordFile)) {}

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

RecordFile::SaveOutcome Stopwatch::save() { return m_recordFile.SaveRecords(m_laps.slotTexts()); }

RecordFile::SaveOutcome Stopwatch::saveWaitingTo(const QString& path) {
    return m_recordFile.saveWaitingTo(path);
}
