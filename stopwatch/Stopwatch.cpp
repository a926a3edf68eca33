#include "Stopwatch.h"

#include <algorithm>

#include "platform/system/LocalClock.h"

namespace {

std::int64_t millisecondsOf(const Clock& clock) {
    const std::int64_t minutes = std::int64_t{clock.Hours} * 60 + clock.Minutes;
    return (minutes * 60 + clock.Seconds) * 1000 + clock.Milliseconds;
}

}  // namespace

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

Stopwatch::State Stopwatch::stateAfter(State state, Command command) {
    switch (command) {
        case Command::Start:
            return {.running = true, .stoppedSinceReset = state.stoppedSinceReset};
        case Command::Stop:
            return {.running = false, .stoppedSinceReset = true};
        case Command::Reset:
            return {};
        default:
            return state;
    }
}

Clock::LoadResult Stopwatch::load() {
    const Clock::LoadResult result = m_clock.load();
    if (result == Clock::LoadResult::Ready) {
        m_lastCommandAt = m_clock.LastCount;
        m_clock.ZeroClock(m_lastCommandAt);
    }
    return result;
}

Clock::TickResult Stopwatch::tick() { return m_clock.ClockTick(); }

std::int64_t Stopwatch::readingAt(Moment at) {
    m_lastCommandAt = std::max(at.value_or(m_clock.now()), m_lastCommandAt);
    return m_lastCommandAt;
}

void Stopwatch::start(Moment at) {
    m_clock.start(readingAt(at));
    tell(StopwatchListener::Command::Start);
}

void Stopwatch::stop(Moment at) {
    m_clock.stop(readingAt(at));
    m_stoppedSinceReset = true;
    tell(StopwatchListener::Command::Stop);
}

void Stopwatch::reset(Moment at) {
    m_clock.reset(readingAt(at));
    m_stoppedSinceReset = false;
    m_history.startNewGroup();
    tell(StopwatchListener::Command::Reset);
}

LapTable::LapOutcome Stopwatch::lap(Moment at) {
    const Clock then = m_clock.at(readingAt(at));
    const QString text = then.timeText();
    const std::int64_t elapsed = millisecondsOf(then);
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

std::int64_t Stopwatch::elapsedMilliseconds() const { return millisecondsOf(m_clock); }

void Stopwatch::clear() {
    m_laps.ClearRecords();
    tell(StopwatchListener::Command::Clear);
}

void Stopwatch::tell(StopwatchListener::Command command) {
    if (m_listener) m_listener->commandGiven(command, m_laps.slotTexts());
}
