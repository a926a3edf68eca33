#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/SaveAndClose.h"
#include "app/SlotLabels.h"
#include "app/formbuilder/Form.h"
#include "stopwatch/CommandKeys.h"
#include "stopwatch/Shortcuts.h"
#include "stopwatch/Stopwatch.h"

class BigScreenWindow;
class LapsWindow;
class Counter;
class FrameWakeup;
class EventMoments;
class KeyState;
class KvoButton;
class Label;
class LineAppender;
class LocalClock;
class MessageBoxes;
class PictureBox;
class PreciseTimer;
class QUrl;
class RunJournal;
class QWindow;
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

    explicit MainWindow(const Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The stopwatch's commands, each at its moment; none for now.
    void StartClock(Stopwatch::Moment at = std::nullopt);
    void StopClock(Stopwatch::Moment at = std::nullopt);
    void ResetClock(Stopwatch::Moment at = std::nullopt);
    void RecordLap(Stopwatch::Moment at = std::nullopt);
    void ClearRecords();
    void SaveRecords();
    // Shows the big-screen window: the open one again, or a new one, maximised on its
    // screen (see bigScreenScreen).
    void showBigScreen();
    // Moves the open big screen to the next screen, maximised there.
    void moveBigScreen();
    void closeBigScreen();
    // The screen that the big screen opens on, numbered from 1 as people count screens;
    // none for the default choice.
    void chooseBigScreenScreen(std::optional<int> screenNumber);
    // Shows the laps window: the open one again, or a new one; above the big screen when
    // that is kept on top.
    void showLapsWindow();
    // Puts the ten slots on the clipboard as tab-separated text.
    void copySlots();
    void OpenLink(const QUrl& address);

    // Notes every command and save of the run in its journal from now on.
    void keepJournal(RunJournal& journal);

    // Saves the records and ends the program, as SaveAndClose says.
    void closeProgram(CloseRequest request);
    void saveWithoutWindows();

    // The stopwatch as the last tick left it, at most a display frame old while the
    // clock runs: what the screen shows.
    const Stopwatch& stopwatch() const { return m_stopwatch; }
    // Whether a save asked for has not told its outcome yet.
    bool saving() const { return m_saveAndClose.saving(); }
    BigScreenWindow* bigScreen() const;
    LapsWindow* lapsWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void bindControls();
    void connectButtons();
    void connectLinks();
    void connectCommandKeys(QWidget* window);
    void offerLapsOnTheSlots();
    void runCommand(Command command, Stopwatch::Moment at = std::nullopt);
    void PollShortcuts();
    bool keyboardWithStopwatch(const QWindow* window) const;
    void wakeShortcutPoll();
    void ClockTick();
    void showStopwatch();
    void showTime();
    void showSlots();
    void showStatus(const QString& notice);

    MessageBoxes& m_messageBoxes;
    WebBrowser& m_browser;
    FrameWakeup& m_frames;
    Stopwatch m_stopwatch;
    SaveAndClose m_saveAndClose;
    Form m_form;
    // The layout's children by their role; the comments name them as the layout does.
    PreciseTimer* m_clockTick;     // Timer1
    PreciseTimer* m_keyPoll;       // Timer2
    PictureBox* m_timeDisplay;     // Picture1
    Label* m_timeCaption;          // Label1, hidden: the time text published as a caption
    Label* m_saveNotice;           // Label28
    KvoButton* m_startButton;      // KvoButton1
    KvoButton* m_stopButton;       // KvoButton2
    KvoButton* m_lapButton;        // KvoButton3
    KvoButton* m_resetButton;      // KvoButton4
    KvoButton* m_bigScreenButton;  // KvoButton5
    KvoButton* m_saveButton;       // KvoButton6
    SlotLabels m_slotLabels{};     // see SlotLabelNames
    EventMoments* m_moments;
    KeyState* m_keyState;
    Shortcuts m_shortcuts;
    QPointer<BigScreenWindow> m_bigScreen;
    std::optional<int> m_bigScreenScreen;
    QPointer<LapsWindow> m_lapsWindow;
    bool m_tickFailureShown = false;
    bool m_polling = false;
};
