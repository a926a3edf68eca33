#include "MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "app/BigScreenWindow.h"
#include "app/LapsWindow.h"
#include "app/ProgramTitle.h"
#include "app/RecordsNote.h"
#include "app/ScreenChoice.h"
#include "app/WebLinks.h"
#include "controls/button/KvoButton.h"
#include "controls/forms/Label.h"
#include "controls/forms/PictureBox.h"
#include "controls/forms/Twips.h"
#include "controls/skin/KvoSkin.h"
#include "platform/system/PreciseTimer.h"
#include "platform/system/ProgramDirectory.h"
#include "platform/windowing/CoveredWindow.h"
#include "platform/windowing/EventMoments.h"
#include "platform/windowing/FloatingWindow.h"
#include "platform/windowing/KeyState.h"
#include "platform/windowing/MaximizedWindow.h"
#include "platform/windowing/MessageBoxes.h"
#include "platform/windowing/WebBrowser.h"
#include "platform/windowing/WindowPlacement.h"
#include "records/LapSheet.h"
#include "records/RunJournal.h"

namespace {

// The labels that hold slots 1 to 10, in slot order.
constexpr std::array<const char*, LapTable::SlotCount> SlotLabelNames = {
    "Label10", "Label12", "Label14", "Label16", "Label18",
    "Label3",  "Label5",  "Label7",  "Label23", "Label25"};

// The label that empties the table when clicked.
constexpr const char* ClearLabelName = "Label21";

// The labels that open the maker's pages.
struct LinkLabel {
    const char* name;
    const QUrl& address;
};
const std::array<LinkLabel, 4> LinkLabels = {{{"Label27", SoftwareDownloadPage},
                                              {"Label29", SoftwareDownloadPage},
                                              {"Label30", SoftwareDownloadPage},
                                              {"Label31", CustomerServicePage}}};

}  // namespace

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QWidget(parent),
      m_messageBoxes(services.messageBoxes),
      m_browser(services.browser),
      m_frames(services.frames),
      m_stopwatch(services.counter, services.localClock),
      m_saveAndClose({m_stopwatch, services.appender, services.localClock, services.recordFile,
                      services.messageBoxes, [this](const QString& notice) { showStatus(notice); },
                      services.endProgram}) {
    const FormLayout layout = readFormLayout(QStringLiteral(":/layouts/main.json"));
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    setWindowFlag(Qt::FramelessWindowHint, layout.borderless);
    // A tiling window manager would stretch the window over its tile, away from its layout.
    askToFloat(this);
    resize(twipsToPixels(layout.width), twipsToPixels(layout.height));
    if (layout.centreOnScreen && screen()) {
        move(centredPosition(size(), screen()->availableGeometry()));
    }
    keepWindowOnScreen(this);
    m_form = Form::build(layout, this, m_frames);
    // Behind the maximised big screen the running time would be drawn for nobody.
    pauseDrawingWhileCovered(this);
    bindControls();
    connect(m_clockTick, &PreciseTimer::timeout, this, &MainWindow::ClockTick);
    // A screen reader reads the time from the stopwatch when asked: the picture box
    // prints a new one every frame, which would be announced every frame.
    m_timeDisplay->setSpokenText([this] { return m_stopwatch.timeText(); });
    // A time of 100 hours or more has an hour digit more than the box has room for.
    m_timeDisplay->setShrinksToFit(true);
    auto* clearLabel = m_form.control<Label>(QLatin1String(ClearLabelName));
    clearLabel->setAccessibleRole(QAccessible::Button);
    connect(clearLabel, &Label::clicked, this, &MainWindow::ClearRecords);
    showSlots();
    connectButtons();
    m_saveButton->setToolTip(QStringLiteral("记录保存在：%1\n快捷键：Ctrl+S")
                                 .arg(QDir::toNativeSeparators(m_saveAndClose.recordPath())));
    m_bigScreenButton->setToolTip(
        QStringLiteral("快捷键：F11 打开大屏，Shift+F11 移到下一个屏幕，Esc 关闭大屏"));
    m_lapButton->setToolTip(
        QStringLiteral("快捷键：空格\n计次详情（全部计次、单圈与备注）：Ctrl+L，或右键点击记录"));
    offerLapsOnTheSlots();
    auto* recordsNote = m_form.control<Label>(QStringLiteral("Label19"));
    recordsNote->setCaption(
        recordsNotes(services.recordFile, programDirectory(), recordsNote->fontMetrics())
            .mainWindow);
    connectCommandKeys(this);
    connectLinks();
    // The skin's close glyph closes like any other request. This window ends the program
    // itself once the records are safe, or keeps it open; the skin's own ending is not
    // needed either way.
    connect(m_form.control<KvoSkin>(QStringLiteral("skin")), &KvoSkin::TitleEndbutton, this,
            [this](bool& cancel) {
                closeProgram(CloseRequest::ByUser);
                cancel = true;
            });

    // Every key of the table is watched. Each press going down is told to the rule, which
    // judges a Delete then and lets a shortcut act once per press; each release of a
    // queued key completes its press, which the poll then runs in its turn.
    m_moments = new EventMoments(services.counter, this);
    const std::array keys = allKeys();
    m_keyState = new KeyState(QList<int>(keys.begin(), keys.end()), *m_moments, this);
    connect(m_keyState, &KeyState::pressed, this, [this](int key, QWindow* window) {
        m_shortcuts.keyWentDown(static_cast<Qt::Key>(key), keyboardWithStopwatch(window),
                                [this] { return m_stopwatch.state(); });
    });
    // The key poll runs for the whole life of the program, but it can only act after a
    // key was let go of, so it sleeps in between: some 800 fewer wake-ups a second, with
    // every press seen at the next 1 ms tick as before.
    connect(m_keyState, &KeyState::released, this, [this](int key, std::optional<std::int64_t> at) {
        m_shortcuts.keyWentUp(static_cast<Qt::Key>(key), at);
        wakeShortcutPoll();
    });
    connect(m_keyPoll, &PreciseTimer::timeout, this, &MainWindow::PollShortcuts);
    m_keyPoll->setWake(PreciseTimer::Wake::Never);

    // The clock's tick keeps the 1 ms interval and the enabled state that the commands
    // give it, but wakes the program only while the clock runs, once per display frame:
    // every reader of the time text (a lap, a command, the screen) ticks the clock first,
    // so a 1 ms cadence would only draw frames that nobody sees, at some 6 % of a core
    // for the bare timer and far more for the drawing.
    m_clockTick->setWake(PreciseTimer::Wake::Never);
    load();
}

// The layout's children that the window uses, each bound once by its name in the layout.
void MainWindow::bindControls() {
    m_clockTick = m_form.control<PreciseTimer>(QStringLiteral("Timer1"));
    m_keyPoll = m_form.control<PreciseTimer>(QStringLiteral("Timer2"));
    m_timeDisplay = m_form.control<PictureBox>(QStringLiteral("Picture1"));
    m_timeCaption = m_form.control<Label>(QStringLiteral("Label1"));
    m_saveNotice = m_form.control<Label>(QStringLiteral("Label28"));
    m_startButton = m_form.control<KvoButton>(QStringLiteral("KvoButton1"));
    m_stopButton = m_form.control<KvoButton>(QStringLiteral("KvoButton2"));
    m_lapButton = m_form.control<KvoButton>(QStringLiteral("KvoButton3"));
    m_resetButton = m_form.control<KvoButton>(QStringLiteral("KvoButton4"));
    m_bigScreenButton = m_form.control<KvoButton>(QStringLiteral("KvoButton5"));
    m_saveButton = m_form.control<KvoButton>(QStringLiteral("KvoButton6"));
    for (std::size_t index = 0; index < m_slotLabels.size(); ++index) {
        m_slotLabels[index] = m_form.control<Label>(QLatin1String(SlotLabelNames[index]));
    }
}

void MainWindow::load() {
    switch (m_stopwatch.load()) {
        case Clock::LoadResult::FrequencyFailed:
            m_messageBoxes.show(QStringLiteral("QueryPerformanceFrequency failed!"), ProgramTitle,
                                MessageIcon::None);
            return;
        case Clock::LoadResult::CounterFailed:
            m_messageBoxes.show(QStringLiteral("QueryPerformanceCounter failed!"), ProgramTitle,
                                MessageIcon::None);
            return;
        case Clock::LoadResult::Ready:
            break;
    }
    m_clockTick->setInterval(1);
    showStopwatch();
}

MainWindow::~MainWindow() {
    delete m_bigScreen;
    delete m_lapsWindow;
}

BigScreenWindow* MainWindow::bigScreen() const { return m_bigScreen; }

LapsWindow* MainWindow::lapsWindow() const { return m_lapsWindow; }

// Every command runs as soon as a mouse button goes down on its button, at that moment,
// after the presses of keys let go of before it.
void MainWindow::connectButtons() {
    const std::array<std::pair<KvoButton*, Command>, 6> commands = {{
        {m_startButton, Command::Start},
        {m_stopButton, Command::Stop},
        {m_lapButton, Command::Lap},
        {m_resetButton, Command::Reset},
        {m_bigScreenButton, Command::ShowBigScreen},
        {m_saveButton, Command::Save},
    }};
    for (const auto& [button, command] : commands) {
        connect(button, &KvoButton::MouseDown, this, [this, command = command] {
            m_shortcuts.buttonPressed(command, m_moments->mousePress());
            PollShortcuts();
        });
    }
}

// The keys of the table that are not queued, as shortcuts of a window of the stopwatch:
// this one and the big screen. In a window of their own, a dialog or the save-failure
// notice, the keys are that window's: Esc there closes it. A held key activates its
// shortcut again with each auto-repeat, on X11 as plain presses; its command runs only
// for a press that the key state saw go down.
void MainWindow::connectCommandKeys(QWidget* window) {
    for (const CommandKey& row : CommandKeys) {
        if (row.reach != KeyReach::Shortcut) continue;
        auto* shortcut = new QShortcut(QKeySequence(row.keys), window);
        shortcut->setContext(Qt::WindowShortcut);
        const Qt::Key key = row.keys.key();
        const Command command = row.command;
        connect(shortcut, &QShortcut::activated, this, [this, key, command] {
            if (m_shortcuts.takeShortcutPress(key)) runCommand(command);
        });
    }
}

// What every key and command button of the program does, at the moment given.
void MainWindow::runCommand(Command command, Stopwatch::Moment at) {
    switch (command) {
        case Command::Lap:
            RecordLap(at);
            return;
        case Command::Start:
            StartClock(at);
            return;
        case Command::Stop:
            StopClock(at);
            return;
        case Command::Reset:
            ResetClock(at);
            return;
        case Command::Save:
            SaveRecords();
            return;
        case Command::ShowBigScreen:
            showBigScreen();
            return;
        case Command::MoveBigScreen:
            moveBigScreen();
            return;
        case Command::CloseBigScreen:
            closeBigScreen();
            return;
        case Command::ShowLaps:
            showLapsWindow();
            return;
        case Command::CopySlots:
            copySlots();
            return;
    }
}

void MainWindow::closeBigScreen() {
    if (m_bigScreen) m_bigScreen->close();
}

// The timer's tick, and the catch-up tick right before a command reads the time.
void MainWindow::ClockTick() {
    switch (m_stopwatch.tick()) {
        case Clock::TickResult::Idle:
            return;
        case Clock::TickResult::CounterFailed:
            // One box at a time: the ticks go on while it is open.
            if (m_tickFailureShown) return;
            m_tickFailureShown = true;
            m_messageBoxes.show(QStringLiteral("QueryPerformanceCounter failed in Timer1_Timer!"),
                                ProgramTitle, MessageIcon::None);
            m_tickFailureShown = false;
            return;
        case Clock::TickResult::Advanced:
            showTime();
            return;
    }
}

void MainWindow::showTime() {
    const QString text = m_stopwatch.timeText();
    m_timeDisplay->clearAndPrint(text);
    m_timeCaption->setCaption(text);
    if (m_lapsWindow && m_lapsWindow->isVisible()) m_lapsWindow->showCurrentLap();
}

// What the stopwatch offers after a command, and its clock's timer waking only while
// the clock runs.
void MainWindow::showStopwatch() {
    const Stopwatch::Offer offer = m_stopwatch.offer();
    m_startButton->setVisible(offer.startShown);
    m_startButton->setEnabled(offer.startShown);
    m_startButton->setCaption(offer.startCaption);
    m_stopButton->setVisible(!offer.startShown);
    m_stopButton->setEnabled(!offer.startShown);
    m_lapButton->setEnabled(offer.lapEnabled);
    m_resetButton->setEnabled(offer.resetEnabled);
    const bool running = m_stopwatch.state().running;
    m_clockTick->setEnabled(running);
    m_clockTick->setWake(running ? PreciseTimer::Wake::EachFrame : PreciseTimer::Wake::Never);
    showTime();
}

void MainWindow::StartClock(Stopwatch::Moment at) {
    ClockTick();
    m_stopwatch.start(at);
    showStopwatch();
}

void MainWindow::StopClock(Stopwatch::Moment at) {
    ClockTick();
    m_stopwatch.stop(at);
    showStopwatch();
}

void MainWindow::ResetClock(Stopwatch::Moment at) {
    m_stopwatch.reset(at);
    showStopwatch();
    if (m_lapsWindow) m_lapsWindow->showLaps();
}

void MainWindow::wakeShortcutPoll() { m_keyPoll->setWake(PreciseTimer::Wake::AtInterval); }

// Runs the waiting presses once no queued key is held. A command may open a message box
// whose event loop runs this timer again; the presses that come meanwhile wait for the
// command to end, and then run in their turn.
void MainWindow::PollShortcuts() {
    m_keyPoll->setWake(PreciseTimer::Wake::Never);
    if (m_polling) return;
    for (const Qt::Key key : queuedKeys()) {
        if (m_keyState->down(key)) return;
    }
    m_polling = true;
    m_shortcuts.runWaiting(
        [this] { return m_stopwatch.state(); },
        [this](const Shortcuts::Press& press) { runCommand(press.command, press.at); });
    m_polling = false;
}

// Whether a key pressed in the window is the stopwatch's: the window is this one or the
// big screen, and the control that has the keyboard there takes no text; or it is the laps
// window, and no note is being typed there and no button has the keyboard.
bool MainWindow::keyboardWithStopwatch(const QWindow* window) const {
    if (m_lapsWindow && window == m_lapsWindow->windowHandle()) {
        return !m_lapsWindow->keysTakenByControl();
    }
    const bool stopwatchWindow =
        window == windowHandle() || (m_bigScreen && window == m_bigScreen->windowHandle());
    const QWidget* focus = QApplication::focusWidget();
    return stopwatchWindow && !(focus && focus->testAttribute(Qt::WA_InputMethodEnabled));
}

void MainWindow::showLapsWindow() {
    if (!m_lapsWindow) {
        m_lapsWindow =
            new LapsWindow({[this]() -> const LapHistory& { return m_stopwatch.history(); },
                            [this] { return m_stopwatch.elapsedMilliseconds(); },
                            [this](std::size_t lap, const QString& note) {
                                m_stopwatch.setNote(lap, note);
                                m_saveAndClose.noteTyped();
                            },
                            [this] { m_saveAndClose.notesExported(); }},
                           m_messageBoxes);
        m_lapsWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    const QWindow* big = m_bigScreen ? m_bigScreen->windowHandle() : nullptr;
    const bool bigScreenOnTop = big && big->flags().testFlag(Qt::WindowStaysOnTopHint);
    if (bigScreenOnTop) m_lapsWindow->setWindowFlag(Qt::WindowStaysOnTopHint);
    m_lapsWindow->show();
    m_lapsWindow->raise();
    m_lapsWindow->activateWindow();
}

void MainWindow::copySlots() {
    QGuiApplication::clipboard()->setText(LapSheet::slotsTabText(m_stopwatch.laps().slotTexts()));
}

// A right click on the lap table offers the laps window and the copy, with their keys;
// the slots do nothing else with that button. The menu has the keyboard while it is open,
// so its keys are the program's then, and close it first as a click does. Qt finds where an
// action's keys act from the widgets that hold the action, and a menu opened on its own
// counts as none: this window holds the actions too, for as long as the menu lives.
void MainWindow::offerLapsOnTheSlots() {
    for (Label* slot : m_slotLabels) {
        slot->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(slot, &QWidget::customContextMenuRequested, this, [this, slot](QPoint at) {
            QMenu menu(this);
            const auto offer = [this, &menu](const QString& text, QKeyCombination keys,
                                             void (MainWindow::*command)()) {
                QAction* action = menu.addAction(text);
                action->setShortcut(keys);
                action->setShortcutContext(Qt::ApplicationShortcut);
                addAction(action);
                connect(action, &QAction::triggered, &menu, &QMenu::close);
                connect(action, &QAction::triggered, this, command);
            };
            offer(QStringLiteral("计次详情…"), Qt::CTRL | Qt::Key_L, &MainWindow::showLapsWindow);
            offer(QStringLiteral("复制记录"), Qt::CTRL | Qt::Key_C, &MainWindow::copySlots);
            menu.exec(slot->mapToGlobal(at));
        });
    }
}

void MainWindow::showBigScreen() {
    // The open one comes to the front but is not asked to take the keyboard, which every
    // key reaches in either window anyway. On X11 Qt counts a window active as soon as it
    // asks the window manager to activate it; where the window manager did not follow (a
    // request racing the window's mapping or closing), closing the big screen left no
    // window active for Qt while the keyboard stayed with the main window, and the
    // shortcuts, which act only in an active window, were dead until a click.
    if (m_bigScreen) {
        m_bigScreen->show();
        m_bigScreen->raise();
        return;
    }
    // The mirror shows the time as the main window's own frames do; ticking the clock
    // for it too would draw the main window twice a frame.
    m_bigScreen = new BigScreenWindow(
        {[this] { return m_stopwatch.timeText(); },
         [this] { return m_stopwatch.laps().slotTexts(); }, m_saveAndClose.recordLocation()},
        m_frames);
    m_bigScreen->setAttribute(Qt::WA_DeleteOnClose);
    connectCommandKeys(m_bigScreen);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int chosen =
        bigScreenScreen(static_cast<int>(screens.size()),
                        static_cast<int>(screens.indexOf(screen())), m_bigScreenScreen);
    showMaximizedWindow(m_bigScreen, screens.value(chosen, screen()));
}

void MainWindow::moveBigScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!m_bigScreen || !m_bigScreen->isVisible() || screens.size() < 2) return;
    const int next = nextScreen(static_cast<int>(screens.indexOf(m_bigScreen->screen())),
                                static_cast<int>(screens.size()));
    showMaximizedWindow(m_bigScreen, screens.at(next));
}

void MainWindow::chooseBigScreenScreen(std::optional<int> screenNumber) {
    m_bigScreenScreen = screenNumber;
}

void MainWindow::RecordLap(Stopwatch::Moment at) {
    ClockTick();
    const LapTable::LapOutcome outcome = m_stopwatch.lap(at);
    showSlots();
    if (m_lapsWindow) m_lapsWindow->showLaps();
    if (outcome == LapTable::LapOutcome::IntoFirstSlot) m_saveAndClose.tableStartedAfresh();
    if (outcome == LapTable::LapOutcome::FilledTable) SaveRecords();
}

void MainWindow::ClearRecords() {
    m_stopwatch.clear();
    showSlots();
}

void MainWindow::SaveRecords() { m_saveAndClose.saveRecords(); }

void MainWindow::connectLinks() {
    for (const LinkLabel& link : LinkLabels) {
        auto* label = m_form.control<Label>(QLatin1String(link.name));
        label->setAccessibleRole(QAccessible::Link);
        const QUrl address = link.address;
        connect(label, &Label::clicked, this, [this, address] { OpenLink(address); });
    }
}

void MainWindow::OpenLink(const QUrl& address) {
    if (!m_browser.open(address)) {
        m_messageBoxes.show(QStringLiteral("调用浏览器错误！"), QStringLiteral("错误："),
                            MessageIcon::Error);
    }
}

void MainWindow::keepJournal(RunJournal& journal) {
    m_stopwatch.setListener(&journal);
    m_saveAndClose.setJournal(&journal);
}

void MainWindow::closeProgram(CloseRequest request) { m_saveAndClose.closeProgram(request); }

void MainWindow::saveWithoutWindows() { m_saveAndClose.saveWithoutWindows(); }

// Any request to close the window, whatever its origin, saves and ends the program.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    closeProgram(CloseRequest::ByUser);
}

// A slot's caption lacks its number, which stands in a label of its own; a screen reader
// reads the two as one.
void MainWindow::showSlots() { showSlotTexts(m_slotLabels, m_stopwatch.laps().slotTexts()); }

void MainWindow::showStatus(const QString& notice) {
    if (notice.isEmpty()) {
        m_saveNotice->hide();
        return;
    }
    m_saveNotice->setCaption(notice);
    m_saveNotice->show();
}
