#include <benchmark/benchmark.h>

#include <QApplication>

// Widgets need an application object; the benchmarks run on Qt's offscreen platform unless
// the run names a display, such as the X server that tests/support/with-x11 starts.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
