#include "Stopwatch.h"

#include "platform/system/LocalClock.h"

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

void Stopwatch::start() {
    m_clock.start();
    tell(StopwatchListener::Command::Start);
}

void Stopwatch::stop() {
    m_clock.stop();
    m_stoppedSinceReset = true;
    tell(StopwatchListener::Command::Stop);
}

void Stopwatch::reset() {
    m_clock.reset();
    m_stoppedSinceReset = false;
    m_history.startNewGroup();
    tell(StopwatchListener::Command::Reset);
}

LapTable::LapOutcome Stopwatch::lap() {
    const QString text = timeText();
    const std::int64_t elapsed = elapsedMilliseconds();
    m_history.record(text, elapsed,
                     QDateTime(m_localClock.currentDate(), m_localClock.currentTime()));
    const LapTable::LapOutcome outcome = m_laps.RecordLap(text);
    if (m_listener) m_listener->lapRecorded(m_laps.slotTexts(), text, elapsed);
    return outcome;
}

void Stopwatch::setNote(std::size_t lap, const QString& note) {
    m_history.setNote(lap, note);
    if (m_listener) m_listener->noteTyped(lap, note);
}

std::int64_t Stopwatch::elapsedMilliseconds() const {
    const std::int64_t minutes = std::int64_t{m_clock.Hours} * 60 + m_clock.Minutes;
    return (minutes * 60 + m_clock.Seconds) * 1000 + m_clock.Milliseconds;
}

void Stopwatch::clear() {
    m_laps.ClearRecords();
    tell(StopwatchListener::Command::Clear);
}

void Stopwatch::tell(StopwatchListener::Command command) {
    if (m_listener) m_listener->commandGiven(command, m_laps.slotTexts());
}
