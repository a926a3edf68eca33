// How long a start takes to recover what ended runs left: one run with many laps since its
// last save, as plain entries or as a new generation's snapshot, and many runs at once.
// Each iteration recovers into a fresh state folder and record file on the real disk.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/system/AppendFileSystem.h"
#include "platform/system/GbkLineAppender.h"
#include "records/JournalEntry.h"
#include "records/StartupRecovery.h"
#include "stopwatch/LapTable.h"

namespace {

QString lapTime(int lap) {
    return QStringLiteral("%1:%2:%3.%4")
        .arg(lap / 3'600'000, 2, 10, QLatin1Char('0'))
        .arg(lap / 60'000 % 60, 2, 10, QLatin1Char('0'))
        .arg(lap / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(lap % 1000, 3, 10, QLatin1Char('0'));
}

// A run's journal as the running copy writes it: its opening, then each lap with the
// table after it; or, as a new generation starts, each lap kept in a few tens of bytes.
QByteArray journalOf(const QString& recordPath, int laps, bool snapshot) {
    const QDate date(2024, 3, 7);
    const QTime time(9, 0);
    QByteArray bytes = encodeJournalEntry(
        {.kind = JournalEntry::Kind::Opened, .date = date, .time = time, .recordPath = recordPath});
    LapTable table;
    for (int lap = 1; lap <= laps; ++lap) {
        if (snapshot) {
            bytes += encodeJournalEntry({.kind = JournalEntry::Kind::Kept,
                                         .date = date,
                                         .time = time,
                                         .texts = {},
                                         .lap = lap,
                                         .elapsed = lap,
                                         .text = lapTime(lap),
                                         .group = 1});
            continue;
        }
        table.RecordLap(lapTime(lap));
        bytes += encodeJournalEntry({.kind = JournalEntry::Kind::Lap,
                                     .date = date,
                                     .time = time,
                                     .texts = table.slotTexts(),
                                     .lap = lap,
                                     .elapsed = lap,
                                     .text = lapTime(lap)});
    }
    if (snapshot) bytes += encodeJournalEntry({.kind = JournalEntry::Kind::Checkpoint});
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
}

// `runs` journals of `laps` laps each, in a state folder; the second generation's name
// when they hold a snapshot.
void recoverRuns(benchmark::State& state, int runs, int laps, bool snapshot) {
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    GbkLineAppender appender(*files);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir directory;
        const QString folder = directory.filePath(QStringLiteral("journals"));
        QDir().mkpath(folder);
        const QString recordPath = directory.filePath(QStringLiteral("保存的记录.txt"));
        const QByteArray journal = journalOf(recordPath, laps, snapshot);
        for (int run = 0; run < runs; ++run) {
            writeFile(QStringLiteral("%1/%2-1700000000000-0%3.journal")
                          .arg(folder)
                          .arg(run + 1)
                          .arg(snapshot ? QStringLiteral(".2") : QString()),
                      journal);
        }
        state.ResumeTiming();
        const RecoveryReport report = recoverEndedRuns(*files, folder, appender);
        benchmark::DoNotOptimize(report);
        if (report.failed) state.SkipWithError("the recovery failed");
    }
}

void LapsSinceTheLastSave(benchmark::State& state) {
    recoverRuns(state, 1, static_cast<int>(state.range(0)), false);
}
BENCHMARK(LapsSinceTheLastSave)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void LapsInASnapshot(benchmark::State& state) {
    recoverRuns(state, 1, static_cast<int>(state.range(0)), true);
}
BENCHMARK(LapsInASnapshot)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void StaleJournals(benchmark::State& state) {
    recoverRuns(state, static_cast<int>(state.range(0)), 1, false);
}
BENCHMARK(StaleJournals)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
