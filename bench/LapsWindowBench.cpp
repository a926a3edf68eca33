#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "app/LapsWindow.h"
#include "platform/windowing/MessageBoxes.h"
#include "stopwatch/LapHistory.h"

namespace {

// The measurements open no dialog.
class NoMessageBoxes final : public MessageBoxes {
public:
    void show(const QString&, const QString&, MessageIcon) override {}
    void offer(const QString&, const QString&, MessageIcon, const QStringList&,
               std::function<void(int)>) override {}
    QString chooseFileToSave(const QString&, const QString&, const QString&) override { return {}; }
};

// A lap about a minute after the one before, its interval varying by up to five seconds, as
// a runner's laps do: the group's fastest and slowest move now and then, not on every lap.
void recordLap(LapHistory& history) {
    const auto count = static_cast<std::int64_t>(history.laps().size());
    const std::int64_t previous = count == 0 ? 0 : history.laps().back().elapsed;
    const std::int64_t elapsed = previous + 60'000 + (count * 7919) % 5000;
    history.record(durationText(elapsed), elapsed, QDateTime());
}

// Runs what the events so far started: the posted layouts and repaints, and the zero-time
// timers of the delayed layouts, which the first pass may start.
void handleEvents() {
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
}

// A shown laps window over a run of the given number of laps.
struct ShownLapsWindow {
    explicit ShownLapsWindow(std::int64_t laps) {
        for (std::int64_t lap = 0; lap < laps; ++lap) recordLap(history);
        window = std::make_unique<LapsWindow>(
            LapsWindow::Source{[this]() -> const LapHistory& { return history; },
                               [] { return std::int64_t{0}; }, [](std::size_t, const QString&) {},
                               [] {}},
            boxes);
        window->show();
        handleEvents();
    }

    // As the main window does after each lap.
    void lap() {
        recordLap(history);
        window->showLaps();
        handleEvents();
    }

    LapHistory history;
    NoMessageBoxes boxes;
    std::unique_ptr<LapsWindow> window;
};

// One lap arriving in an open laps window that shows the given number of laps: the model,
// the table's update and its repaint. The window is made again whenever the laps have grown
// by a hundredth, so that every lap measured arrives at about that number. From some twenty
// laps on, the table is full and each lap repaints all its rows.
void LapArrives(benchmark::State& state) {
    const std::int64_t laps = state.range(0);
    const auto growth = static_cast<std::size_t>(std::max<std::int64_t>(1, laps / 100));
    std::unique_ptr<ShownLapsWindow> shown;
    for (auto _ : state) {
        state.PauseTiming();
        if (!shown || shown->history.laps().size() >= static_cast<std::size_t>(laps) + growth) {
            shown.reset();
            shown = std::make_unique<ShownLapsWindow>(laps);
        }
        state.ResumeTiming();
        shown->lap();
    }
}
BENCHMARK(LapArrives)->Arg(5)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The laps window opened on a long run: made, shown, laid out and painted.
void OpenAt10000Laps(benchmark::State& state) {
    LapHistory history;
    for (int lap = 0; lap < 10'000; ++lap) recordLap(history);
    NoMessageBoxes boxes;
    const LapsWindow::Source source{[&history]() -> const LapHistory& { return history; },
                                    [] { return std::int64_t{0}; },
                                    [](std::size_t, const QString&) {}, [] {}};
    for (auto _ : state) {
        auto window = std::make_unique<LapsWindow>(source, boxes);
        window->show();
        handleEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenAt10000Laps)->Unit(benchmark::kMillisecond);

}  // namespace
