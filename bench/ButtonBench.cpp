#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "controls/button/KvoButton.h"
#include "controls/forms/Twips.h"
#include "platform/system/PreciseTimer.h"

namespace {

// The widgets need an application; the measurements need no screen.
QApplication& application() {
    static int argc = 1;
    static char name[] = "button_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication instance(argc, argv);
    return instance;
}

// The main window's command button, 1455 x 735 twips, on a shown host.
struct PlacedButton {
    PlacedButton() : button(new KvoButton(&host)) {
        button->initProperties();
        button->setGeometry(twipsRect(300, 300, 1455, 735));
        host.resize(200, 100);
        host.show();
    }

    QWidget host;
    KvoButton* button;
};

// Clear, centre the caption, the rounded region, 148 gradient lines, two frames and
// sixteen corner pixels: setting the base colour runs exactly that.
void FullRepaint(benchmark::State& state) {
    application();
    PlacedButton placed;
    for (auto _ : state) {
        placed.button->setBackColor(KvoButton::DefaultBackColor);
        benchmark::DoNotOptimize(placed.button->surface().image().constBits());
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

// Moves after the one that drew the hover look must draw nothing: the run fails if the
// kept image changes.
void MoveWhileHovering(benchmark::State& state) {
    application();
    PlacedButton placed;
    const QPointF at(5, 5);
    QMouseEvent move(QEvent::MouseMove, at, placed.button->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // A button starts with hover tracking on; a leave check with the pointer away ends it,
    // so that the first move draws the hover look.
    placed.button->setCursorPosition([] { return QPoint(-1000, -1000); });
    emit placed.button->findChild<PreciseTimer*>(QStringLiteral("Timer1"))->timeout();
    const qint64 normalLook = placed.button->surface().image().cacheKey();
    QApplication::sendEvent(placed.button, &move);
    const qint64 hoverLook = placed.button->surface().image().cacheKey();
    if (hoverLook == normalLook) state.SkipWithError("the first move drew no hover look");
    for (auto _ : state) QApplication::sendEvent(placed.button, &move);
    if (placed.button->surface().image().cacheKey() != hoverLook) {
        state.SkipWithError("a move while the hover look shows drew the face again");
    }
}
BENCHMARK(MoveWhileHovering)->Unit(benchmark::kMicrosecond);

}  // namespace
