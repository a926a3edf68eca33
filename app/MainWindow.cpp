#include "MainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QScreen>
#include <QShortcut>
#include <cstdio>

#include "app/BigScreenWindow.h"
#include "app/WebLinks.h"
#include "controls/button/KvoButton.h"
#include "controls/forms/Label.h"
#include "controls/forms/PictureBox.h"
#include "controls/forms/Twips.h"
#include "controls/skin/KvoSkin.h"
#include "platform/CoveredWindow.h"
#include "platform/Folders.h"
#include "platform/KeyState.h"
#include "platform/MaximizedWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/PreciseTimer.h"
#include "platform/RecordFileLocation.h"
#include "platform/WebBrowser.h"
#include "platform/WindowPlacement.h"

namespace {

// The buttons by their place in m_buttons: KvoButton1 to KvoButton6.
enum Button { StartButton, StopButton, LapButton, ResetButton, BigScreenButton, SaveButton };

// The labels that hold slots 1 to 10, in slot order.
constexpr std::array<const char*, LapTable::SlotCount> SlotLabelNames = {
    "Label10", "Label12", "Label14", "Label16", "Label18",
    "Label3",  "Label5",  "Label7",  "Label23", "Label25"};

}  // namespace

const QString MainWindow::Title = QStringLiteral("Torvane专业计时器秒表");

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QWidget(parent),
      m_messageBoxes(services.messageBoxes),
      m_browser(services.browser),
      m_frames(services.frames),
      m_endProgram(services.endProgram),
      m_stopwatch(services.counter, services.appender, services.localClock, services.recordFile) {
    const FormLayout layout = readFormLayout(QStringLiteral(":/layouts/main.json"));
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    setWindowFlag(Qt::FramelessWindowHint, layout.borderless);
    resize(twipsToPixels(layout.width), twipsToPixels(layout.height));
    if (layout.centreOnScreen && screen()) {
        move(centredPosition(size(), screen()->availableGeometry()));
    }
    m_form = Form::build(layout, this, m_frames);
    // Behind the maximised big screen the running time would be drawn for nobody.
    pauseDrawingWhileCovered(this);
    m_timer1 = m_form.control<PreciseTimer>(QStringLiteral("Timer1"));
    m_picture1 = m_form.control<PictureBox>(QStringLiteral("Picture1"));
    m_label1 = m_form.control<Label>(QStringLiteral("Label1"));
    m_label28 = m_form.control<Label>(QStringLiteral("Label28"));
    for (std::size_t index = 0; index < m_slotLabels.size(); ++index) {
        m_slotLabels[index] = m_form.control<Label>(QLatin1String(SlotLabelNames[index]));
    }
    connect(m_timer1, &PreciseTimer::timeout, this, &MainWindow::ClockTick);
    // A screen reader reads the time from the stopwatch when asked: the picture box
    // prints a new one every frame, which would be announced every frame.
    m_picture1->setSpokenText([this] { return m_stopwatch.timeText(); });
    auto* clearLabel = m_form.control<Label>(QStringLiteral("Label21"));
    clearLabel->setAccessibleRole(QAccessible::Button);
    connect(clearLabel, &Label::clicked, this, &MainWindow::ClearRecords);
    showSlots();
    connectButtons();
    m_buttons[SaveButton]->setToolTip(QStringLiteral("记录保存在：%1\n快捷键：Ctrl+S")
                                          .arg(QDir::toNativeSeparators(m_stopwatch.recordPath())));
    m_buttons[BigScreenButton]->setToolTip(QStringLiteral("快捷键：F11 打开大屏，Esc 关闭大屏"));
    connectCommandKeys();
    connectLinks();
    // The skin's close glyph closes like any other request. This window ends the program
    // itself once the records are safe, or keeps it open; the skin's own ending is not
    // needed either way.
    connect(m_form.control<KvoSkin>(QStringLiteral("skin")), &KvoSkin::TitleEndbutton, this,
            [this](bool& cancel) {
                closeProgram(CloseRequest::ByUser);
                cancel = true;
            });

    // Timer2 polls the keys for the whole life of the program, but a poll can only act
    // after a key moved or a command changed whether Delete may act, so it sleeps in
    // between: some 800 fewer wake-ups a second, with every press seen at the next 1 ms
    // tick as before.
    m_timer2 = m_form.control<PreciseTimer>(QStringLiteral("Timer2"));
    m_keyState = new KeyState({Qt::Key_F5, Qt::Key_F6, Qt::Key_Space, Qt::Key_Delete}, this);
    connect(m_keyState, &KeyState::changed, this, &MainWindow::wakeShortcutPoll);
    connect(m_timer2, &PreciseTimer::timeout, this, &MainWindow::PollShortcuts);
    m_timer2->setWake(PreciseTimer::Wake::Never);

    // Timer1 keeps the 1 ms interval and the enabled state that the commands give it, but
    // wakes the program only while the clock runs, once per display frame: every reader
    // of the time text (a lap, a command, the screen) ticks the clock first, so a 1 ms
    // cadence would only draw frames that nobody sees, at some 6 % of a core for the bare
    // timer and far more for the drawing.
    m_timer1->setWake(PreciseTimer::Wake::Never);
    load();
}

void MainWindow::load() {
    switch (m_stopwatch.load()) {
        case Clock::LoadResult::FrequencyFailed:
            m_messageBoxes.show(QStringLiteral("QueryPerformanceFrequency failed!"), Title,
                                MessageIcon::None);
            return;
        case Clock::LoadResult::CounterFailed:
            m_messageBoxes.show(QStringLiteral("QueryPerformanceCounter failed!"), Title,
                                MessageIcon::None);
            return;
        case Clock::LoadResult::Ready:
            break;
    }
    m_timer1->setInterval(1);
    showStopwatch();
}

MainWindow::~MainWindow() { delete m_bigScreen; }

BigScreenWindow* MainWindow::bigScreen() const { return m_bigScreen; }

// Every command runs as soon as a mouse button goes down on its button.
void MainWindow::connectButtons() {
    const std::array<std::function<void()>, 6> commands = {
        [this] { StartClock(); }, [this] { StopClock(); },     [this] { RecordLap(); },
        [this] { ResetClock(); }, [this] { ShowBigScreen(); }, [this] { SaveRecords(); }};
    for (std::size_t index = 0; index < m_buttons.size(); ++index) {
        m_buttons[index] = m_form.control<KvoButton>(QStringLiteral("KvoButton%1").arg(index + 1));
        connect(m_buttons[index], &KvoButton::MouseDown, this, commands[index]);
    }
}

// The timer's tick, and the catch-up tick right before a command reads the time.
// Keys beyond the four polled ones. As application shortcuts they act whichever of the
// program's windows is in front, and Qt leaves them alone while a message box is open.
void MainWindow::connectCommandKeys() {
    const auto connectKey = [this](const QKeySequence& keys, void (MainWindow::*command)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    connectKey(QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::SaveRecords);
    connectKey(QKeySequence(Qt::Key_F11), &MainWindow::ShowBigScreen);
    connectKey(QKeySequence(Qt::Key_Escape), &MainWindow::closeBigScreen);
}

void MainWindow::closeBigScreen() {
    if (m_bigScreen) m_bigScreen->close();
}

void MainWindow::ClockTick() {
    switch (m_stopwatch.tick()) {
        case Clock::TickResult::Idle:
            return;
        case Clock::TickResult::CounterFailed:
            // One box at a time: the ticks go on while it is open.
            if (m_tickFailureShown) return;
            m_tickFailureShown = true;
            m_messageBoxes.show(QStringLiteral("QueryPerformanceCounter failed in Timer1_Timer!"),
                                Title, MessageIcon::None);
            m_tickFailureShown = false;
            return;
        case Clock::TickResult::Advanced:
            showTime();
            return;
    }
}

void MainWindow::showTime() {
    const QString text = m_stopwatch.timeText();
    m_picture1->clearAndPrint(text);
    m_label1->setCaption(text);
}

// What the stopwatch offers after a command, and its clock's timer waking only while
// the clock runs.
void MainWindow::showStopwatch() {
    const Stopwatch::Offer offer = m_stopwatch.offer();
    m_buttons[StartButton]->setVisible(offer.startShown);
    m_buttons[StartButton]->setEnabled(offer.startShown);
    m_buttons[StartButton]->setCaption(offer.startCaption);
    m_buttons[StopButton]->setVisible(!offer.startShown);
    m_buttons[StopButton]->setEnabled(!offer.startShown);
    m_buttons[LapButton]->setEnabled(offer.lapEnabled);
    m_buttons[ResetButton]->setEnabled(offer.resetEnabled);
    const bool running = m_stopwatch.state().running;
    m_timer1->setEnabled(running);
    m_timer1->setWake(running ? PreciseTimer::Wake::EachFrame : PreciseTimer::Wake::Never);
    showTime();
    wakeShortcutPoll();
}

void MainWindow::StartClock() {
    ClockTick();
    m_stopwatch.start();
    showStopwatch();
}

void MainWindow::StopClock() {
    ClockTick();
    m_stopwatch.stop();
    showStopwatch();
}

void MainWindow::ResetClock() {
    m_stopwatch.reset();
    showStopwatch();
}

void MainWindow::wakeShortcutPoll() { m_timer2->setWake(PreciseTimer::Wake::AtInterval); }

// A command may open a message box whose event loop runs this timer again; the keys it
// reads have not been marked as done yet, so such a poll must not act on them twice.
void MainWindow::PollShortcuts() {
    if (m_polling) return;
    m_polling = true;
    m_timer2->setWake(PreciseTimer::Wake::Never);
    m_shortcuts.PollShortcuts([this](int key) { return m_keyState->read(key); },
                              [this] { return m_stopwatch.offer().resetEnabled; },
                              [this](Shortcuts::Command command) { runShortcut(command); });
    m_polling = false;
}

void MainWindow::runShortcut(Shortcuts::Command command) {
    switch (command) {
        case Shortcuts::Command::Lap:
            RecordLap();
            return;
        case Shortcuts::Command::Start:
            StartClock();
            return;
        case Shortcuts::Command::Stop:
            StopClock();
            return;
        case Shortcuts::Command::Reset:
            ResetClock();
            return;
    }
}

void MainWindow::ShowBigScreen() {
    if (m_bigScreen) {
        m_bigScreen->show();
        m_bigScreen->raise();
        m_bigScreen->activateWindow();
        return;
    }
    // The mirror shows the time as the main window's own frames do; ticking the clock
    // for it too would draw the main window twice a frame.
    m_bigScreen = new BigScreenWindow({[this] { return m_stopwatch.timeText(); },
                                       [this] { return m_stopwatch.laps().slotTexts(); }},
                                      m_frames);
    m_bigScreen->setAttribute(Qt::WA_DeleteOnClose);
    showMaximizedWindow(m_bigScreen);
}

void MainWindow::RecordLap() {
    ClockTick();
    const LapTable::LapOutcome outcome = m_stopwatch.lap();
    showSlots();
    if (outcome == LapTable::LapOutcome::IntoFirstSlot) m_label28->hide();
    if (outcome == LapTable::LapOutcome::FilledTable) SaveRecords();
}

void MainWindow::ClearRecords() {
    m_stopwatch.clear();
    showSlots();
}

void MainWindow::SaveRecords() {
    const RecordFile::SaveOutcome outcome = saveTable();
    if (outcome.status == RecordFile::SaveStatus::Failed) offerAnotherFile(outcome, false);
}

// Appends the table and shows the outcome in the status label; a failure is left to
// the caller to report, since a close reports it differently.
RecordFile::SaveOutcome MainWindow::saveTable() {
    const RecordFile::SaveOutcome outcome = m_stopwatch.save();
    if (outcome.status == RecordFile::SaveStatus::NothingToSave) {
        showStatus(RecordFile::NothingToSaveNotice);
    } else if (outcome.status == RecordFile::SaveStatus::Saved) {
        showStatus(RecordFile::SavedNotice);
    }
    return outcome;
}

// Tells the user why the block could not be saved and offers to put that same block in
// another file, as often as the user tries; the table stays as it is whatever happens.
MainWindow::Rescue MainWindow::offerAnotherFile(RecordFile::SaveOutcome outcome, bool closing) {
    const QString anotherFile = QStringLiteral("保存到其他文件…");
    const QStringList choices =
        closing ? QStringList{anotherFile, QStringLiteral("不保存，退出"), QStringLiteral("取消")}
                : QStringList{anotherFile, QStringLiteral("取消")};
    const QString question = closing ? QStringLiteral(
                                           "要把这些记录保存到其他文件吗？选择“取消”"
                                           "可回到软件，记录仍在表中。")
                                     : QStringLiteral("要把这些记录保存到其他文件吗？");
    for (;;) {
        const int choice =
            m_messageBoxes.choose(saveFailureText(outcome) + QStringLiteral("\n\n") + question,
                                  Title, MessageIcon::Error, choices);
        if (closing && choice == 1) return Rescue::Dropped;
        if (choice != 0) return Rescue::Kept;
        const QString path = m_messageBoxes.chooseFileToSave(
            QStringLiteral("把记录保存到其他文件"),
            documentsDirectory() + QLatin1Char('/') + RecordFileName);
        if (path.isEmpty()) return Rescue::Kept;
        outcome = m_stopwatch.saveBlockTo(path, outcome.block);
        if (outcome.status == RecordFile::SaveStatus::Saved) {
            showStatus(RecordFile::SavedNotice);
            return Rescue::SavedElsewhere;
        }
    }
}

void MainWindow::connectLinks() {
    const auto link = [this](const char* label, const QUrl& address) {
        auto* control = m_form.control<Label>(QLatin1String(label));
        control->setAccessibleRole(QAccessible::Link);
        connect(control, &Label::clicked, this, [this, address] { OpenLink(address); });
    };
    link("Label27", SoftwareDownloadPage);
    link("Label29", SoftwareDownloadPage);
    link("Label30", SoftwareDownloadPage);
    link("Label31", CustomerServicePage);
}

void MainWindow::OpenLink(const QUrl& address) {
    if (!m_browser.open(address)) {
        m_messageBoxes.show(QStringLiteral("调用浏览器错误！"), QStringLiteral("错误："),
                            MessageIcon::Error);
    }
}

void MainWindow::closeProgram(CloseRequest request) {
    // A second close while the user decides what to do with records that could not be
    // saved: only a signal or the session's end acts, and the records are then lost.
    if (m_closing) {
        if (request == CloseRequest::Unattended) {
            std::fprintf(stderr, "%s\n", qPrintable(QStringLiteral("记录未能保存，程序已结束。")));
            m_endProgram(RecordsLostStatus);
        }
        return;
    }
    m_closing = true;
    const RecordFile::SaveOutcome outcome = saveTable();
    if (outcome.status != RecordFile::SaveStatus::Failed) {
        m_endProgram(0);
        return;
    }
    if (request == CloseRequest::Unattended) {
        reportLostRecords(outcome);
        m_endProgram(RecordsLostStatus);
        return;
    }
    if (offerAnotherFile(outcome, true) == Rescue::Kept) {
        m_closing = false;
        return;
    }
    m_endProgram(0);
}

void MainWindow::saveWithoutWindows() {
    const RecordFile::SaveOutcome outcome = m_stopwatch.save();
    if (outcome.status == RecordFile::SaveStatus::Failed) reportLostRecords(outcome);
}

// With nobody to ask, a failed save is told on standard error.
void MainWindow::reportLostRecords(const RecordFile::SaveOutcome& outcome) {
    std::fprintf(
        stderr, "%s\n",
        qPrintable(saveFailureText(outcome) + QStringLiteral("记录未能保存，程序已结束。")));
}

QString MainWindow::saveFailureText(const RecordFile::SaveOutcome& outcome) {
    return QStringLiteral("无法保存记录到文件“%1”：%2。")
        .arg(QDir::toNativeSeparators(outcome.path), outcome.reason);
}

// Any request to close the window, whatever its origin, saves and ends the program.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    closeProgram(CloseRequest::ByUser);
}

// A slot's caption lacks its number, which stands in a label of its own; a screen reader
// reads the two as one.
void MainWindow::showSlots() { showSlotTexts(m_slotLabels, m_stopwatch.laps().slotTexts()); }

void MainWindow::showStatus(const QString& notice) {
    m_label28->setCaption(notice);
    m_label28->show();
}
