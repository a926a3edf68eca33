#include "BigScreenWindow.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <cmath>

#include "controls/button/KvoButton.h"
#include "controls/forms/Frame.h"
#include "controls/forms/Label.h"
#include "controls/forms/PictureBox.h"
#include "controls/forms/Twips.h"
#include "platform/CoveredWindow.h"
#include "platform/PreciseTimer.h"

namespace {

// This window's labels that show records 1 to 10, in slot order.
constexpr std::array<const char*, LapTable::SlotCount> SlotLabelNames = {
    "Label2",  "Label4",  "Label6",  "Label8",  "Label10",
    "Label12", "Label14", "Label16", "Label18", "Label20"};

double twipsOf(int pixels) { return pixelsToTwips(pixels); }

void moveToTwips(QWidget* control, double left, double top) {
    control->move(twipsToPixels(left), twipsToPixels(top));
}

}  // namespace

int halfDifference(double twips) { return static_cast<int>(std::nearbyint(twips)) / 2; }

const QString BigScreenWindow::Title = QStringLiteral("Torvane计时器秒表-大屏-自动置顶");

BigScreenWindow::BigScreenWindow(Source source, FrameWakeup& frames, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_source(std::move(source)) {
    const FormLayout layout = readFormLayout(QStringLiteral(":/layouts/max.json"));
    setObjectName(layout.name);
    setWindowTitle(layout.caption);
    resize(twipsToPixels(layout.width), twipsToPixels(layout.height));
    m_form = Form::build(layout, this, frames);
    pauseDrawingWhileCovered(this);
    m_timer1 = m_form.control<PreciseTimer>(QStringLiteral("Timer1"));
    m_picture1 = m_form.control<PictureBox>(QStringLiteral("Picture1"));
    m_frame1 = m_form.control<Frame>(QStringLiteral("Frame1"));
    m_frame2 = m_form.control<Frame>(QStringLiteral("Frame2"));
    auto* kvoButton1 = m_form.control<KvoButton>(QStringLiteral("KvoButton1"));
    auto* command3 = m_form.control<KvoButton>(QStringLiteral("command3"));
    m_kvoButton1 = kvoButton1;
    m_command3 = command3;
    for (std::size_t index = 0; index < m_slotLabels.size(); ++index) {
        m_slotLabels[index] = m_form.control<Label>(QLatin1String(SlotLabelNames[index]));
    }

    connect(kvoButton1, &KvoButton::MouseDown, this, &BigScreenWindow::makeTopmost);
    connect(command3, &KvoButton::MouseDown, this, &BigScreenWindow::toggleRecords);
    connect(m_form.control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked,
            m_frame2, &QWidget::hide);
    for (auto* closer : {m_frame1, m_frame2})
        connect(closer, &Frame::clicked, this, &QWidget::close);
    connect(m_picture1, &PictureBox::clicked, this, &QWidget::close);
    m_picture1->setPressable(true);
    m_picture1->setSpokenText(m_source.timeText);

    // The mirror shows nothing new between two display frames, so its 1 ms timer wakes
    // once per frame: the same picture for a fraction of the wake-ups and drawing.
    m_timer1->setWake(PreciseTimer::Wake::EachFrame);
    connect(m_timer1, &PreciseTimer::timeout, this, &BigScreenWindow::MirrorMainWindow);
    MirrorMainWindow();
}

void BigScreenWindow::MirrorMainWindow() {
    const QString text = m_source.timeText();
    if (text != m_shownTime) {
        m_picture1->clearAndPrint(text);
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
    moveToTwips(m_picture1, halfDifference(width - size(m_picture1).width()),
                halfDifference(height - size(m_picture1).height()));
    moveToTwips(m_frame1, halfDifference(width - size(m_frame1).width()),
                height - size(m_frame1).height());
    moveToTwips(m_frame2, width - size(m_frame2).width(), height - size(m_frame2).height());
    moveToTwips(m_command3, width - size(m_command3).width(), height - size(m_command3).height());
    moveToTwips(m_kvoButton1, width - size(m_kvoButton1).width(), 0);
}

void BigScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceControls();
}

void BigScreenWindow::makeTopmost() {
    if (QWindow* window = windowHandle()) window->setFlag(Qt::WindowStaysOnTopHint, true);
}

void BigScreenWindow::toggleRecords() { m_frame1->setVisible(!m_frame1->isVisible()); }

// A click on the window's own background closes it.
void BigScreenWindow::mousePressEvent(QMouseEvent* event) { m_click.press(*event); }

void BigScreenWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (m_click.release(*event, rect())) close();
}
