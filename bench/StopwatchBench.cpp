#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/system/AppendFileSystem.h"
#include "platform/system/Counter.h"
#include "platform/system/GbkLineAppender.h"
#include "platform/system/LocalClock.h"
#include "records/RecordFile.h"
#include "records/RunJournal.h"
#include "stopwatch/Clock.h"
#include "stopwatch/LapTable.h"

namespace {

// Steps one millisecond and a bit per read, so that every tick carries and the
// measurement leaves out the cost of the system's clock.
class SteppingCounter final : public Counter {
public:
    bool queryFrequency(std::int64_t& ticksPerSecond) override {
        ticksPerSecond = 1'000'000'000;
        return true;
    }
    bool queryCounter(std::int64_t& ticks) override {
        m_now += 1'000'123;
        ticks = m_now;
        return true;
    }

private:
    std::int64_t m_now = 0;
};

void ClockTickWithTimeText(benchmark::State& state) {
    SteppingCounter counter;
    Clock clock(counter);
    clock.load();
    clock.Running = true;
    for (auto _ : state) {
        clock.ClockTick();
        QString text = clock.timeText();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(ClockTickWithTimeText);

void SaveFullTable(benchmark::State& state) {
    QTemporaryDir directory;
    GbkLineAppender appender;
    SystemLocalClock localClock;
    RecordFile recordFile(appender, localClock, {directory.filePath(RecordFileName), {}});
    LapTable table;
    for (int lap = 0; lap < LapTable::SlotCount; ++lap) table.RecordLap("12:34:56.789");
    for (auto _ : state) {
        if (recordFile.SaveRecords(table.slotTexts()).status != RecordFile::SaveStatus::Saved) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(SaveFullTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a lap costs the window for its journal entry: the entry encoded and written to the
// file; the flush to the disk runs on the journal's own thread meanwhile.
void JournalEntryWrite(benchmark::State& state) {
    QTemporaryDir directory;
    SystemLocalClock localClock;
    QString reason;
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    const std::unique_ptr<RunJournal> journal = RunJournal::start(
        *files, directory.path(), {directory.filePath(RecordFileName), {}}, localClock, reason);
    if (!journal) {
        state.SkipWithError("no journal");
        return;
    }
    LapTable table;
    for (int lap = 0; lap < LapTable::SlotCount - 1; ++lap) table.RecordLap("12:34:56.789");
    for (auto _ : state)
        journal->lapRecorded(table.slotTexts(), QStringLiteral("12:34:56.789"), 45296789);
    journal->end(true);
}
BENCHMARK(JournalEntryWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
