#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <memory>

#include "controls/common/PropertyBag.h"
#include "controls/forms/Label.h"
#include "controls/skin/KvoSkin.h"
#include "platform/system/PreciseTimer.h"

namespace {

// The main window framed by its skin: a border-less window of 10935 x 8655 twips (or
// the given height in pixels) whose skin has read the main window's stored properties.
struct MainWindowSkin {
    explicit MainWindowSkin(int height = 577, bool rollButton = false) {
        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        window->setWindowTitle(QStringLiteral("Torvane专业计时器秒表"));
        window->setGeometry(100, 50, 729, height);
        skin = new KvoSkin(window.get());
        skin->readProperties(PropertyBag({{QStringLiteral("backcolor"), 16744576},
                                          {QStringLiteral("arraystyle"), 1},
                                          {QStringLiteral("rebutton"), rollButton ? -1 : 0}}));
        window->show();
        emit skin->Timer1()->timeout();
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    KvoSkin* skin = nullptr;
};

void clickLabel(QWidget* label) {
    const QPointF centre = label->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, label->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QApplication::sendEvent(label, &release);
}

// The whole look of the main window's skin: 1731 band lines, the frame, both rounded
// regions and the title bar with its icon.
void RepaintFrame(benchmark::State& state) {
    MainWindowSkin main;
    for (auto _ : state) main.skin->RepaintFrame();
}
BENCHMARK(RepaintFrame)->Unit(benchmark::kMillisecond);

// Clicks the roll glyph and handles events until the roll has ended.
void roll(KvoSkin* skin) {
    QEventLoop loop;
    QObject::connect(skin, &KvoSkin::TitleRebutton, &loop, &QEventLoop::quit);
    clickLabel(skin->SysButton(1));
    loop.exec();
}

// One roll-up of the main window, 8640 twips high: 8115 one-twip steps, each a window
// resize and a pass of event processing, then the roll-down that restores it.
void RollUp(benchmark::State& state) {
    MainWindowSkin main(576, true);
    for (auto _ : state) {
        roll(main.skin);
        state.PauseTiming();
        roll(main.skin);
        state.ResumeTiming();
    }
}
BENCHMARK(RollUp)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
