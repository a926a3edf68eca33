#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "app/forms/Form.h"
#include "app/stopwatch/Clock.h"
#include "app/stopwatch/LapTable.h"
#include "app/stopwatch/RecordFile.h"
#include "app/stopwatch/Shortcuts.h"

class BigScreenWindow;
class Counter;
class FrameWakeup;
class KeyState;
class KvoButton;
class Label;
class LineAppender;
class LocalClock;
class MessageBoxes;
class PictureBox;
class PreciseTimer;
class QUrl;
class WebBrowser;

// The main window `main`: the owner of the stopwatch. It holds the clock, the lap table
// and the record file, shows the time and the ten slots, and runs the commands of its
// buttons and of the shortcut keys.
class MainWindow : public QWidget, private ShortcutCommands {
    Q_OBJECT

public:
    // What the window takes from the system; tests hand in fakes.
    struct Services {
        Counter& counter;
        LocalClock& localClock;
        LineAppender& appender;
        MessageBoxes& messageBoxes;
        WebBrowser& browser;
        RecordFileLocation recordFile;
        // Ends the process at once with the given status; called only after the records
        // are safe, or when they cannot be and nobody can be asked.
        std::function<void(int status)> endProgram;
        // Wakes the timers that tick once per display frame, of this window and of the
        // big screen.
        FrameWakeup& frames;
    };

    // Who asked the program to close: a user can still be asked whether to keep it open
    // when the records cannot be saved; a signal or the end of the session cannot.
    enum class CloseRequest { ByUser, Unattended };

    static const QString Title;
    // The status the program ends with when a signal or the end of the session closes it
    // and the records could not be saved.
    static constexpr int RecordsLostStatus = 1;

    explicit MainWindow(const Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    void StartClock() override;
    void StopClock() override;
    void ResetClock() override;
    void RecordLap() override;
    void ClearRecords();
    void SaveRecords();
    // Shows the big-screen window: the open one again, or a new one.
    void ShowBigScreen();
    void OpenLink(const QUrl& address);

    // Saves the records and ends the program. Returns only when it stays open: the save
    // failed and the user chose to keep it, or a close is already under way.
    void closeProgram(CloseRequest request);
    // Saves the table without touching any window, for a process whose display has gone;
    // a failure goes to standard error.
    void saveWithoutWindows();

    // The time text as the last tick left it, at most a display frame old while the
    // clock runs: what the screen shows.
    QString timeText() const;
    const LapTable& laps() const { return m_laps; }
    const Clock& clock() const { return m_clock; }
    BigScreenWindow* bigScreen() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void connectButtons();
    void connectLinks();
    void showStartButton(bool shown);
    bool resetEnabled() const override;
    void PollShortcuts();
    void wakeShortcutPoll();
    // What became of a block that could not be saved in the record file.
    enum class Rescue { SavedElsewhere, Dropped, Kept };

    RecordFile::SaveOutcome saveTable();
    Rescue offerAnotherFile(RecordFile::SaveOutcome outcome, bool closing);
    static void reportLostRecords(const RecordFile::SaveOutcome& outcome);
    static QString saveFailureText(const RecordFile::SaveOutcome& outcome);
    void ClockTick();
    void catchUpClock();
    // The time text as a tick at this moment would leave it: what a lap or a command
    // reads.
    QString readTimeText();
    void ShowTime();
    void drawTime(const QString& text);
    void showSlots();
    void showStatus(const QString& notice);

    MessageBoxes& m_messageBoxes;
    WebBrowser& m_browser;
    FrameWakeup& m_frames;
    std::function<void(int status)> m_endProgram;
    Clock m_clock;
    LapTable m_laps;
    RecordFile m_recordFile;
    Form m_form;
    PreciseTimer* m_timer1;
    PreciseTimer* m_timer2;
    KeyState* m_keyState;
    Shortcuts m_shortcuts;
    std::array<KvoButton*, 6> m_buttons{};
    PictureBox* m_picture1;
    Label* m_label1;
    Label* m_label28;
    std::array<Label*, LapTable::SlotCount> m_slotLabels{};
    QPointer<BigScreenWindow> m_bigScreen;
    bool m_tickFailureShown = false;
    bool m_polling = false;
    bool m_closing = false;
};
