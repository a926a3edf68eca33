#include "BigScreenWindow.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/RecordsNote.h"
#include "controls/button/KvoButton.h"
#include "controls/forms/Fonts.h"
#include "controls/forms/Frame.h"
#include "controls/forms/Label.h"
#include "controls/forms/PictureBox.h"
#include "controls/forms/Twips.h"
#include "platform/system/PreciseTimer.h"
#include "platform/system/ProgramDirectory.h"
#include "platform/windowing/CoveredWindow.h"

namespace {

// This window's labels that show records 1 to 10, in slot order.
constexpr std::array<const char*, LapTable::SlotCount> SlotLabelNames = {
    "Label2",  "Label4",  "Label6",  "Label8",  "Label10",
    "Label12", "Label14", "Label16", "Label18", "Label20"};

// A window too low even for the frames still shows the time, if small.
constexpr double SmallestTimeScale = 0.1;

double twipsOf(int pixels) { return pixelsToTwips(pixels); }

void moveToTwips(QWidget* control, double left, double top) {
    control->move(twipsToPixels(left), twipsToPixels(top));
}

}  // namespace

int halfDifference(double twips) { return static_cast<int>(std::nearbyint(twips)) / 2; }

// A tool window: no taskbar button, and a window type (utility) that tiling window managers
// float rather than tile, so that it covers the screen it is maximised on.
BigScreenWindow::BigScreenWindow(Source source, FrameWakeup& frames, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_source(std::move(source)) {
    const FormLayout layout = readFormLayout(QStringLiteral(":/layouts/max.json"));
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    resize(twipsToPixels(layout.width), twipsToPixels(layout.height));
    m_form = Form::build(layout, this, frames);
    pauseDrawingWhileCovered(this);
    bindControls();
    m_timeLayoutSize = QSizeF(twipsOf(m_timeDisplay->width()), twipsOf(m_timeDisplay->height()));
    m_timeFont = m_timeDisplay->printFont();
    // A time of 100 hours or more has an hour digit more than the layout made room for.
    m_timeDisplay->setShrinksToFit(true);

    connect(m_topmostButton, &KvoButton::MouseDown, this, &BigScreenWindow::makeTopmost);
    connect(m_recordsToggle, &KvoButton::MouseDown, this, &BigScreenWindow::toggleRecords);
    // Command1 is the help frame's own "隐藏说明" button.
    connect(m_form.control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked,
            m_helpFrame, &QWidget::hide);
    for (auto* closer : {m_recordsFrame, m_helpFrame})
        connect(closer, &Frame::clicked, this, &QWidget::close);
    connect(m_timeDisplay, &PictureBox::clicked, this, &QWidget::close);
    m_timeDisplay->setPressable(true);
    m_timeDisplay->setSpokenText(m_source.timeText);
    auto* recordsNote = m_form.control<Label>(QStringLiteral("Label27"));
    recordsNote->setCaption(
        recordsNotes(m_source.recordFile, programDirectory(), recordsNote->fontMetrics())
            .bigScreen);

    // The mirror shows nothing new between two display frames, so its 1 ms timer wakes
    // once per frame: the same picture for a fraction of the wake-ups and drawing.
    m_mirrorTick->setWake(PreciseTimer::Wake::EachFrame);
    connect(m_mirrorTick, &PreciseTimer::timeout, this, &BigScreenWindow::MirrorMainWindow);
    MirrorMainWindow();
}

// The layout's children that the window uses, each bound once by its name in the layout.
void BigScreenWindow::bindControls() {
    m_mirrorTick = m_form.control<PreciseTimer>(QStringLiteral("Timer1"));
    m_timeDisplay = m_form.control<PictureBox>(QStringLiteral("Picture1"));
    m_recordsFrame = m_form.control<Frame>(QStringLiteral("Frame1"));
    m_helpFrame = m_form.control<Frame>(QStringLiteral("Frame2"));
    m_recordsToggle = m_form.control<KvoButton>(QStringLiteral("command3"));
    m_topmostButton = m_form.control<KvoButton>(QStringLiteral("KvoButton1"));
    for (std::size_t index = 0; index < m_slotLabels.size(); ++index) {
        m_slotLabels[index] = m_form.control<Label>(QLatin1String(SlotLabelNames[index]));
    }
}

void BigScreenWindow::MirrorMainWindow() {
    const QString text = m_source.timeText();
    if (text != m_shownTime) {
        m_timeDisplay->clearAndPrint(text);
        m_shownTime = text;
    }
    // The records change only on a lap, a clear or a save; a screen reader hears of a
    // slot only when it does.
    const LapTable::Slots records = m_source.slotTexts();
    if (records == m_shownRecords) return;
    showSlotTexts(m_slotLabels, records);
    m_shownRecords = records;
}

void BigScreenWindow::PlaceControls() {
    const double width = twipsOf(this->width());
    const double height = twipsOf(this->height());
    const auto size = [](const QWidget* control) {
        return QSizeF(twipsOf(control->width()), twipsOf(control->height()));
    };
    fitTime(width, height);
    moveToTwips(m_recordsFrame, halfDifference(width - size(m_recordsFrame).width()),
                height - size(m_recordsFrame).height());
    moveToTwips(m_helpFrame, width - size(m_helpFrame).width(),
                height - size(m_helpFrame).height());
    moveToTwips(m_recordsToggle, width - size(m_recordsToggle).width(),
                height - size(m_recordsToggle).height());
    moveToTwips(m_topmostButton, width - size(m_topmostButton).width(), 0);
    keepRecordsClearOfHelp();
}

// The time keeps its layout size, centred, wherever that leaves it clear of the button
// at the top and of the frames and the button at the bottom. A smaller window (a
// projector's 1024 x 768, a laptop's 1366 x 768) shows it centred between them, scaled
// down as far as the width or that room needs. The glyphs are rendered again only here,
// on a resize that changes the scale, never on a frame.
void BigScreenWindow::fitTime(double width, double height) {
    const double clearTop = twipsOf(m_topmostButton->height());
    const double clearBottom =
        height - twipsOf(std::max(
                     {m_recordsFrame->height(), m_helpFrame->height(), m_recordsToggle->height()}));
    const double scale = std::clamp(std::min(width / m_timeLayoutSize.width(),
                                             (clearBottom - clearTop) / m_timeLayoutSize.height()),
                                    SmallestTimeScale, 1.0);
    const QSizeF size = m_timeLayoutSize * scale;
    double top = halfDifference(height - size.height());
    if (top < clearTop || top + size.height() > clearBottom) {
        top = clearTop + halfDifference(clearBottom - clearTop - size.height());
    }
    m_timeDisplay->setGeometry(
        twipsRect(halfDifference(width - size.width()), top, size.width(), size.height()));
    if (scale == m_timeScale) return;
    m_timeScale = scale;
    m_timeDisplay->setPrintFont(scaledFont(m_timeFont, scale));
    m_timeDisplay->clearAndPrint(m_shownTime);
}

// The records lie over the help. Where their slots would run into the help's text (a
// window narrower than about 1,240 pixels), they move left until they clear the help
// frame or reach the window's edge; where the two still meet, the records hide the help
// beneath them rather than show both texts through each other.
void BigScreenWindow::keepRecordsClearOfHelp() {
    const auto contents = [](const QWidget* frame) {
        return frame->childrenRect().translated(frame->pos());
    };
    if (contents(m_recordsFrame).intersects(contents(m_helpFrame))) {
        m_recordsFrame->move(std::max(0, m_helpFrame->x() - m_recordsFrame->width()),
                             m_recordsFrame->y());
    }
    m_recordsFrame->setAutoFillBackground(
        contents(m_recordsFrame).intersects(contents(m_helpFrame)));
}

void BigScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceControls();
}

void BigScreenWindow::makeTopmost() {
    if (QWindow* window = windowHandle()) window->setFlag(Qt::WindowStaysOnTopHint, true);
}

void BigScreenWindow::toggleRecords() { m_recordsFrame->setVisible(!m_recordsFrame->isVisible()); }

// A click on the window's own background closes it.
void BigScreenWindow::mousePressEvent(QMouseEvent* event) { m_click.press(*event); }

void BigScreenWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (m_click.release(*event, rect())) close();
}
