#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "app/SlotLabels.h"
#include "app/formbuilder/Form.h"
#include "controls/forms/ClickDetector.h"
#include "platform/system/RecordFileLocation.h"
#include "stopwatch/LapTable.h"

class Frame;
class FrameWakeup;
class KvoButton;
class Label;
class PictureBox;
class PreciseTimer;

// The big-screen window `max`: the running time in very large type and the ten records,
// for an audience. A pure mirror of the main window: it reads the time text and the slot
// texts and never writes anything back. A click almost anywhere closes it.
class BigScreenWindow : public QWidget {
    Q_OBJECT

public:
    // Where the mirror reads from: the current time text and the ten slot texts; and where
    // the records go, which its note tells.
    struct Source {
        std::function<QString()> timeText;
        std::function<LapTable::Slots()> slotTexts;
        RecordFileLocation recordFile{};
    };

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
    void fitTime(double width, double height);
    void keepRecordsClearOfHelp();

    void bindControls();

    Source m_source;
    Form m_form;
    // The layout's children by their role; the comments name them as the layout does.
    PreciseTimer* m_mirrorTick;  // Timer1
    PictureBox* m_timeDisplay;   // Picture1
    Frame* m_recordsFrame;       // Frame1
    Frame* m_helpFrame;          // Frame2
    KvoButton* m_recordsToggle;  // command3
    KvoButton* m_topmostButton;  // KvoButton1
    SlotLabels m_slotLabels{};   // see SlotLabelNames
    // The time's size (twips) and type as laid out, and the scale a window smaller than
    // the layout shows them at.
    QSizeF m_timeLayoutSize;
    QFont m_timeFont;
    double m_timeScale = 1;
    QString m_shownTime;
    LapTable::Slots m_shownRecords;
    ClickDetector m_click;
};

// Half of a difference in twips: rounded to whole twips (an exact half to even), then
// halved toward zero.
int halfDifference(double twips);
