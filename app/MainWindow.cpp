#include "MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "WebLinks.h"
#include "platform/Label.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureBox.h"
#include "platform/PreciseTimer.h"
#include "platform/Twips.h"
#include "platform/WebBrowser.h"

namespace {

const QString AtRest = QStringLiteral("00:00:00.000");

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
      m_endProgram(services.endProgram),
      m_clock(services.counter),
      m_recordFile(services.appender, services.localClock, services.programDirectory) {
    const FormLayout layout = readFormLayout(QStringLiteral(":/layouts/main.json"));
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    resize(twipsToPixels(layout.width), twipsToPixels(layout.height));
    if (layout.centreOnScreen && screen()) {
        move(screen()->availableGeometry().center() - rect().center());
    }
    m_form = Form::build(layout, this);
    m_timer1 = m_form.control<PreciseTimer>(QStringLiteral("Timer1"));
    m_picture1 = m_form.control<PictureBox>(QStringLiteral("Picture1"));
    m_label1 = m_form.control<Label>(QStringLiteral("Label1"));
    m_label28 = m_form.control<Label>(QStringLiteral("Label28"));
    for (std::size_t index = 0; index < m_slotLabels.size(); ++index) {
        m_slotLabels[index] = m_form.control<Label>(QLatin1String(SlotLabelNames[index]));
    }
    connect(m_timer1, &PreciseTimer::timeout, this, &MainWindow::ClockTick);
    connect(m_form.control<Label>(QStringLiteral("Label21")), &Label::clicked, this,
            &MainWindow::ClearRecords);
    connectLinks();

    // Timer1 keeps the 1 ms interval and the enabled state that the commands give it, but
    // wakes the program only while the clock runs, once per display frame: every reader
    // of the time text (a lap, a command, the screen) ticks the clock first, so a 1 ms
    // cadence would only draw frames that nobody sees, at some 6 % of a core for the bare
    // timer and far more for the drawing.
    m_timer1->setCadence(displayFrameInterval());
    m_timer1->setAwake(false);
    load();
}

void MainWindow::load() {
    switch (m_clock.load()) {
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
    m_timer1->setEnabled(true);
    m_clock.Running = false;
    m_clock.ZeroClock();
    ShowTime();
}

// The frame interval of the window's screen, rounded down so that the clock ticks at
// least once per frame.
int MainWindow::displayFrameInterval() const {
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const qreal rate = display && display->refreshRate() > 1 ? display->refreshRate() : 60;
    return std::max(1, static_cast<int>(std::floor(1000 / rate)));
}

void MainWindow::ClockTick() {
    switch (m_clock.ClockTick()) {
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
            ShowTime();
            return;
    }
}

void MainWindow::catchUpClock() {
    if (m_timer1->isEnabled()) ClockTick();
}

QString MainWindow::readTimeText() {
    catchUpClock();
    return m_label1->text();
}

void MainWindow::ShowTime() { drawTime(m_clock.timeText()); }

void MainWindow::drawTime(const QString& text) {
    m_picture1->clear();
    m_picture1->print(text);
    m_label1->setText(text);
}

void MainWindow::StartClock() {
    catchUpClock();
    m_clock.Running = true;
    if (m_label1->text() == AtRest) {
        m_clock.ZeroClock();
    } else {
        m_clock.RebaseCounter();
    }
    m_timer1->setEnabled(true);
    m_timer1->setAwake(true);
}

void MainWindow::StopClock() {
    catchUpClock();
    m_clock.Running = false;
    m_timer1->setEnabled(false);
    m_timer1->setAwake(false);
}

void MainWindow::ResetClock() {
    m_clock.ZeroClock();
    m_clock.Running = false;
    m_timer1->setEnabled(false);
    m_timer1->setAwake(false);
    drawTime(AtRest);
}

void MainWindow::RecordLap() {
    const LapTable::LapOutcome outcome = m_laps.RecordLap(readTimeText());
    showSlots();
    if (outcome == LapTable::LapOutcome::IntoFirstSlot) m_label28->hide();
    if (outcome == LapTable::LapOutcome::FilledTable) SaveRecords();
}

void MainWindow::ClearRecords() {
    m_laps.ClearRecords();
    showSlots();
}

void MainWindow::SaveRecords() {
    const RecordFile::SaveOutcome outcome = saveTable();
    if (outcome.status == RecordFile::SaveStatus::Failed) {
        m_messageBoxes.show(saveFailureText(outcome), Title, MessageIcon::Error);
    }
}

// Appends the table and shows the outcome in the status label; a failure is left to
// the caller to report, since a close reports it differently.
RecordFile::SaveOutcome MainWindow::saveTable() {
    const RecordFile::SaveOutcome outcome = m_recordFile.SaveRecords(m_laps.slotTexts());
    if (outcome.status == RecordFile::SaveStatus::NothingToSave) {
        showStatus(RecordFile::NothingToSaveNotice);
    } else if (outcome.status == RecordFile::SaveStatus::Saved) {
        showStatus(RecordFile::SavedNotice);
    }
    return outcome;
}

QString MainWindow::saveFailureText(const RecordFile::SaveOutcome& outcome) const {
    return QStringLiteral("无法保存记录到文件“%1”：%2。").arg(m_recordFile.path(), outcome.reason);
}

void MainWindow::connectLinks() {
    const auto link = [this](const char* label, const QUrl& address) {
        connect(m_form.control<Label>(QLatin1String(label)), &Label::clicked, this,
                [this, address] { OpenLink(address); });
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
    if (m_closing) return;
    m_closing = true;
    const RecordFile::SaveOutcome outcome = saveTable();
    if (outcome.status == RecordFile::SaveStatus::Failed) {
        const QString problem = saveFailureText(outcome);
        if (request == CloseRequest::Unattended) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        } else if (!m_messageBoxes.ask(
                       problem + QStringLiteral("\n\n仍要退出吗？未保存的记录将会丢失。"), Title)) {
            m_closing = false;
            return;
        }
    }
    m_endProgram();
}

// Any request to close the window, whatever its origin, saves and ends the program.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    closeProgram(CloseRequest::ByUser);
}

void MainWindow::showSlots() {
    for (std::size_t index = 0; index < m_slotLabels.size(); ++index) {
        m_slotLabels[index]->setText(m_laps.slotTexts()[index]);
    }
}

void MainWindow::showStatus(const QString& notice) {
    m_label28->setText(notice);
    m_label28->show();
}
