#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include "app/MainWindow.h"
#include "platform/Counter.h"
#include "platform/GbkLineAppender.h"
#include "platform/LocalClock.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessEnd.h"
#include "platform/ProgramDirectory.h"
#include "platform/TerminationSignals.h"
#include "platform/WebBrowser.h"

int main(int argc, char* argv[]) {
    // The program places its own windows and sets their stacking, which Wayland leaves
    // to the compositor; on a Wayland session it runs through XWayland instead.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // The clock wakes the program once per display frame; Qt's own event loop serves a
    // wake-up with less work than the GLib loop it uses by default, and the program
    // needs nothing from GLib.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    // Through shared memory, each frame waits for the X server to confirm the last one
    // before drawing the same place again, a round trip that wakes two threads; sending
    // the few changed pixels with the request costs less.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    QApplication::setApplicationName(MainWindow::Title);
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/icon32.png"));
    icon.addFile(QStringLiteral(":/images/icon128.png"));
    QApplication::setWindowIcon(icon);

    BootTimeCounter counter;
    SystemLocalClock localClock;
    GbkLineAppender appender;
    QtMessageBoxes messageBoxes;
    DesktopWebBrowser browser;
    MainWindow window(
        {counter, localClock, appender, messageBoxes, browser, programDirectory(), endProcessNow});

    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &window,
                     [&window] { window.closeProgram(MainWindow::CloseRequest::Unattended); });
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, &window,
        [&window](QSessionManager&) { window.closeProgram(MainWindow::CloseRequest::Unattended); });

    window.show();
    return QApplication::exec();
}
