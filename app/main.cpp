#include <QApplication>

#include "app/MainWindow.h"
#include "platform/Counter.h"
#include "platform/GbkLineAppender.h"
#include "platform/LocalClock.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramDirectory.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(MainWindow::Title);

    BootTimeCounter counter;
    SystemLocalClock localClock;
    GbkLineAppender appender;
    QtMessageBoxes messageBoxes;
    MainWindow window({counter, localClock, appender, messageBoxes, programDirectory()});
    window.show();
    return QApplication::exec();
}
