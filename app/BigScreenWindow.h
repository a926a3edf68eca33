#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "app/SlotLabels.h"
#include "app/forms/Form.h"
#include "app/stopwatch/LapTable.h"
#include "controls/forms/ClickDetector.h"

class Frame;
class FrameWakeup;
class Label;
class PictureBox;
class PreciseTimer;

// The big-screen window `max`: the running time in very large type and the ten records,
// for an audience. A pure mirror of the main window: it reads the time text and the slot
// texts and never writes anything back. A click almost anywhere closes it.
class BigScreenWindow : public QWidget {
    Q_OBJECT

public:
    // Where the mirror reads from: the current time text and the ten slot texts.
    struct Source {
        std::function<QString()> timeText;
        std::function<LapTable::Slots()> slotTexts;
    };

    static const QString Title;

    // Its mirror wakes with the main window's frames, right after the main window's clock.
    BigScreenWindow(Source source, FrameWakeup& frames, QWidget* parent = nullptr);

    void MirrorMainWindow();
    void PlaceControls();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void makeTopmost();
    void toggleRecords();

    Source m_source;
    Form m_form;
    PreciseTimer* m_timer1;
    PictureBox* m_picture1;
    Frame* m_frame1;
    Frame* m_frame2;
    QWidget* m_command3;
    QWidget* m_kvoButton1;
    SlotLabels m_slotLabels{};
    QString m_shownTime;
    LapTable::Slots m_shownRecords;
    ClickDetector m_click;
};

// Half of a difference in twips: rounded to whole twips (an exact half to even), then
// halved toward zero.
int halfDifference(double twips);
