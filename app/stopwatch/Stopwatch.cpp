#include "Stopwatch.h"

#include "RunJournal.h"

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

void Stopwatch::start() {
    m_clock.start();
    note(JournalEntry::Kind::Start);
}

void Stopwatch::stop() {
    m_clock.stop();
    m_stoppedSinceReset = true;
    note(JournalEntry::Kind::Stop);
}

void Stopwatch::reset() {
    m_clock.reset();
    m_stoppedSinceReset = false;
    note(JournalEntry::Kind::Reset);
}

LapTable::LapOutcome Stopwatch::lap() {
    const LapTable::LapOutcome outcome = m_laps.RecordLap(timeText());
    note(JournalEntry::Kind::Lap);
    return outcome;
}

void Stopwatch::clear() {
    m_laps.ClearRecords();
    note(JournalEntry::Kind::Clear);
}

void Stopwatch::note(JournalEntry::Kind kind) {
    if (m_journal) m_journal->noteCommand(kind, m_laps.slotTexts());
}
