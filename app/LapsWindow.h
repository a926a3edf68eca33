#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>

class LapHistory;
class MessageBoxes;
class PictureBox;
class QPushButton;
class QTableWidget;

// The laps window "计次详情": every lap of the run, beyond the ten slots, with its interval,
// the difference to the previous interval, the marks of each group's fastest and slowest
// lap and a note the user types; the current lap's running time shows live while the clock
// runs. Its own keys, in this window only: Ctrl+C copies the selected laps (all when none
// is selected) as tab-separated text, Ctrl+E exports every lap as a CSV file.
class LapsWindow : public QWidget {
    Q_OBJECT

public:
    static const QString Title;

    struct Source {
        std::function<const LapHistory&()> history;
        // The clock's cumulative time now, in milliseconds.
        std::function<std::int64_t()> elapsed;
        std::function<void(std::size_t lap, const QString& note)> setNote;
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

private:
    void addRow(std::size_t lap);
    void showRow(std::size_t lap);
    void noteEdited(int row, int column);

    Source m_source;
    MessageBoxes& m_messageBoxes;
    PictureBox* m_currentLap;
    QTableWidget* m_table;
    QPushButton* m_copyButton;
    QPushButton* m_exportButton;
};
