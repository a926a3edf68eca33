// A gauge for whole-program measurements: an empty window woken once per display frame
// by a precise timer, doing nothing else. What it costs is what the machine charges for
// the wake-ups alone at that moment, against which the stopwatch's own share reads; on a
// shared virtual machine that charge moves by a factor of two within an hour.
//
//     wakeup_gauge [interval in ms]   (default: one display frame)
//
// With 1, it is the bare 1 ms timer that a naive stopwatch would run.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/windowing/DisplayFrame.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("wakeup-gauge"));
    window.resize(320, 200);
    window.show();
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [] {});
    const int interval = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    frames.start(interval > 0 ? interval : displayFrameInterval(window.screen()));
    return QApplication::exec();
}
