#include <QApplication>
#include <cstdio>
#include <memory>

#include "app/Accessibility.h"
#include "app/CommandLine.h"
#include "app/EndedRunsRecovery.h"
#include "app/MainWindow.h"
#include "app/ProgramTitle.h"
#include "app/WindowIcon.h"
#include "platform/system/AppendFileSystem.h"
#include "platform/system/Counter.h"
#include "platform/system/FrameWakeup.h"
#include "platform/system/GbkLineAppender.h"
#include "platform/system/LocalClock.h"
#include "platform/system/ProcessEnd.h"
#include "platform/system/ProgramEnvironment.h"
#include "platform/system/QtTranslations.h"
#include "platform/system/RecordFileLocation.h"
#include "platform/system/StartingTerminal.h"
#include "platform/system/TerminalText.h"
#include "platform/system/UnplannedExit.h"
#include "platform/windowing/DisplayFrame.h"
#include "platform/windowing/EndRequests.h"
#include "platform/windowing/MessageBoxes.h"
#include "platform/windowing/WebBrowser.h"
#include "records/JournalTexts.h"
#include "records/RunJournal.h"

namespace {

// The application id: the desktop entry's name, which window managers match windows to.
const QString DesktopFileName = QStringLiteral("com.marrowick.TorvaneStopwatch");

void setQtDefaults(ProgramEnvironment& environment) {
    // The program places its own windows and sets their stacking, which Wayland leaves
    // to the compositor; on a Wayland session it runs through XWayland instead, and
    // natively where no X server answers, where Qt tries the next platform in the list.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        environment.setDefault("QT_QPA_PLATFORM", "xcb;wayland");
    }
    // The clock wakes the program once per display frame; Qt's own event loop serves a
    // wake-up with less work than the GLib loop it uses by default, and the program
    // needs nothing from GLib.
    environment.setDefault("QT_NO_GLIB", "1");
    // Through shared memory, each frame waits for the X server to confirm the last one
    // before drawing the same place again, a round trip that wakes two threads; sending
    // the few changed pixels with the request costs less.
    environment.setDefault("QT_XCB_NO_MITSHM", "1");
}

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

// Help, the version and mistakes on the command line are answered on the terminal,
// without a display.
int answerOnTerminal(CommandLine& commandLine, int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    loadQtTranslations(application);
    useStartingTerminal();
    switch (commandLine.request()) {
        case CommandLine::Request::Help:
            std::fputs(terminalText(
                           commandLine.helpText(recordFileLocation(commandLine.recordFile()).path))
                           .constData(),
                       stdout);
            return 0;
        case CommandLine::Request::Version:
            std::fputs(terminalText(CommandLine::versionText()).constData(), stdout);
            return 0;
        case CommandLine::Request::Error:
        case CommandLine::Request::Run:
            break;
    }
    std::fputs(terminalText(commandLine.errorText()).constData(), stderr);
    return CommandLine::UsageErrorStatus;
}

// What the user is told of the journals goes to standard error too, where a desktop
// session keeps it.
void tell(MessageBoxes& messageBoxes, const QString& text, MessageIcon icon) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    messageBoxes.show(text, ProgramTitle, icon);
}

// Before the window shows, this run gets a journal of its own; a run that none protects
// is told.
std::unique_ptr<RunJournal> startJournal(AppendFileSystem& files, const QString& folder,
                                         const RecordFileLocation& recordFile,
                                         LocalClock& localClock, MessageBoxes& messageBoxes) {
    QString reason;
    std::unique_ptr<RunJournal> journal =
        RunJournal::start(files, folder, recordFile, localClock, reason);
    if (!journal) tell(messageBoxes, unprotectedRunText(folder, reason), MessageIcon::Error);
    return journal;
}

// What the recovery of ended runs found, told once: all of it on standard error, as much
// as fits the screen in a message box.
void tellRecovered(MessageBoxes& messageBoxes, const RecoveryReport& report) {
    if (report.lines.isEmpty()) return;
    std::fprintf(stderr, "%s\n", qPrintable(report.text()));
    messageBoxes.show(report.shortText(), ProgramTitle,
                      report.failed ? MessageIcon::Error : MessageIcon::None);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A write past the file-size limit then fails and is taken back like any other,
    // instead of killing the program with half a block written.
    ignoreFileSizeLimitSignal();
    ProgramEnvironment environment;
    setQtDefaults(environment);
    CommandLine commandLine(argumentsOf(argc, argv));
    if (commandLine.request() != CommandLine::Request::Run) {
        return answerOnTerminal(commandLine, argc, argv);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TorvaneStopwatch"));
    QApplication::setApplicationVersion(QStringLiteral(TORVANE_VERSION));
    QApplication::setDesktopFileName(DesktopFileName);
    loadQtTranslations(application);
    QApplication::setWindowIcon(programWindowIcon());
    installAccessibility();

    BootTimeCounter counter;
    SystemLocalClock localClock;
    GbkLineAppender appender;
    QtMessageBoxes messageBoxes;
    DesktopWebBrowser browser(environment);
    // One wake-up per frame of the display that the main window opens on serves the clock
    // and the big screen's mirror alike.
    FrameWakeup frames(displayFrameInterval(QGuiApplication::primaryScreen()));
    const RecordFileLocation recordFile = recordFileLocation(commandLine.recordFile());
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    const QString journals = RunJournal::folder();
    const std::unique_ptr<RunJournal> journal =
        startJournal(*files, journals, recordFile, localClock, messageBoxes);
    MainWindow window(
        {counter, localClock, appender, messageBoxes, browser, recordFile, endProcessNow, frames});
    if (journal) window.keepJournal(*journal);
    window.chooseBigScreenScreen(commandLine.bigScreenScreen());

    // When the display goes away, Qt ends the process through exit() from inside its
    // event loop; the records are saved then too, without a window.
    const UnplannedExit displayLoss([&window] { window.saveWithoutWindows(); });
    EndRequests endRequests;
    QObject::connect(&endRequests, &EndRequests::received, &window,
                     [&window] { window.closeProgram(CloseRequest::Unattended); });

    window.show();
    const EndedRunsRecovery recovery(journals, [&messageBoxes](const RecoveryReport& report) {
        tellRecovered(messageBoxes, report);
    });
    return QApplication::exec();
}
