#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>

class LapHistory;
class LapsModel;
class MessageBoxes;
class PictureBox;
class QPushButton;
class QTableView;

// The laps window "计次详情": every lap of the run, beyond the ten slots, with its interval,
// the difference to the previous interval, the marks of each group's fastest and slowest
// lap and a note the user types; the current lap's running time shows live while the clock
// runs. Its own keys, in this window only: Ctrl+C copies the selected laps (all when none
// is selected) as tab-separated text, Ctrl+E exports every lap as a CSV file. The table
// follows new laps while it shows its last row, and stays where the user scrolled to
// otherwise.
class LapsWindow : public QWidget {
    Q_OBJECT

public:
    static const QString Title;

    struct Source {
        std::function<const LapHistory&()> history;
        // The clock's cumulative time now, in milliseconds.
        std::function<std::int64_t()> elapsed;
        std::function<void(std::size_t lap, const QString& note)> setNote;
        // Every lap went to a file that the user chose, with its note.
        std::function<void()> exported;
    };

    LapsWindow(Source source, MessageBoxes& messageBoxes, QWidget* parent = nullptr);

    // The laps changed: a lap was recorded, or a reset started a new group.
    void showLaps();
    // The time moved: the current lap's running time.
    void showCurrentLap();
    // Whether the control with the keyboard takes the stopwatch's keys itself: a note
    // being typed (Space is a space, Delete edits) or a button (Space presses it).
    bool keysTakenByControl() const;

    void copyLaps();
    void exportLaps();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeTable();
    void followLaps();
    bool typingNote() const;

    Source m_source;
    MessageBoxes& m_messageBoxes;
    PictureBox* m_currentLap;
    LapsModel* m_laps;
    QTableView* m_table;
    QPushButton* m_copyButton;
    QPushButton* m_exportButton;
    // Whether the table shows its last row, and so scrolls on to each new lap.
    bool m_followsLaps = true;
};
