#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "app/SlotLabels.h"
#include "app/forms/Form.h"
#include "app/stopwatch/Shortcuts.h"
#include "app/stopwatch/Stopwatch.h"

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

// The main window `main`: it runs the commands of its buttons and of the shortcut keys
// on the stopwatch, then shows the stopwatch: the time, the ten slots and the buttons
// that it offers.
class MainWindow : public QWidget {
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

    void StartClock();
    void StopClock();
    void ResetClock();
    void RecordLap();
    void ClearRecords();
    void SaveRecords();
    // Shows the big-screen window: the open one again, or a new one.
    void ShowBigScreen();
    void closeBigScreen();
    void OpenLink(const QUrl& address);

    // Saves the records and ends the program. Returns only when it stays open: the save
    // failed and the user chose to keep it, or a close is already under way.
    void closeProgram(CloseRequest request);
    // Saves the table without touching any window, for a process whose display has gone;
    // a failure goes to standard error.
    void saveWithoutWindows();

    // The stopwatch as the last tick left it, at most a display frame old while the
    // clock runs: what the screen shows.
    const Stopwatch& stopwatch() const { return m_stopwatch; }
    BigScreenWindow* bigScreen() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void connectButtons();
    void connectLinks();
    void connectCommandKeys();
    void runShortcut(Shortcuts::Command command);
    void PollShortcuts();
    void wakeShortcutPoll();
    // What became of a block that could not be saved in the record file.
    enum class Rescue { SavedElsewhere, Dropped, Kept };

    RecordFile::SaveOutcome saveTable();
    Rescue offerAnotherFile(RecordFile::SaveOutcome outcome, bool closing);
    static void reportLostRecords(const RecordFile::SaveOutcome& outcome);
    static QString saveFailureText(const RecordFile::SaveOutcome& outcome);
    void ClockTick();
    void showStopwatch();
    void showTime();
    void showSlots();
    void showStatus(const QString& notice);

    MessageBoxes& m_messageBoxes;
    WebBrowser& m_browser;
    FrameWakeup& m_frames;
    std::function<void(int status)> m_endProgram;
    Stopwatch m_stopwatch;
    Form m_form;
    PreciseTimer* m_timer1;
    PreciseTimer* m_timer2;
    KeyState* m_keyState;
    Shortcuts m_shortcuts;
    std::array<KvoButton*, 6> m_buttons{};
    PictureBox* m_picture1;
    Label* m_label1;
    Label* m_label28;
    SlotLabels m_slotLabels{};
    QPointer<BigScreenWindow> m_bigScreen;
    bool m_tickFailureShown = false;
    bool m_polling = false;
    bool m_closing = false;
};
