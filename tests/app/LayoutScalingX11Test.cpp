#include <QFontMetrics>
#include <QImage>
#include <utility>

#include "MainWindowFixture.h"
#include "app/BigScreenWindow.h"
#include "app/formbuilder/FormLayout.h"
#include "controls/forms/PictureBox.h"

namespace {

// The size a text has in the layout's own terms: its font at the layout's point size on a
// surface of 96 dots per inch, where the layout was made.
QSize designedSize(const QFont& font, double points, const QString& text) {
    constexpr int DotsPerMeterAt96Dpi = 3780;
    QImage surface(1, 1, QImage::Format_RGB32);
    surface.setDotsPerMeterX(DotsPerMeterAt96Dpi);
    surface.setDotsPerMeterY(DotsPerMeterAt96Dpi);
    QFont designed = font;
    designed.setPointSizeF(points);
    return QFontMetrics(designed, &surface).size(Qt::TextSingleLine, text);
}

// Text keeps its proportion to the layout whatever scaling Qt was asked for and whatever
// DPI the display reports (tests/app/CMakeLists.txt runs this program under several): each
// label's text measures what it measures in the layout and fits its label, and the time
// shows whole in its box.
class LayoutScalingTest : public MainWindowTest {};

TEST_F(LayoutScalingTest, TextKeepsItsSizeInTheLayoutAndShowsWhole) {
    open();
    window->show();
    BigScreenWindow bigScreen(
        {[this] { return time(); }, [this] { return window->stopwatch().laps().slotTexts(); }},
        frames);
    bigScreen.show();

    for (const auto& [resource, shown] :
         {std::pair<QString, QWidget*>{QStringLiteral(":/layouts/main.json"), window.get()},
          std::pair<QString, QWidget*>{QStringLiteral(":/layouts/max.json"), &bigScreen}}) {
        for (const ControlLayout& control : readFormLayout(resource).controls) {
            if (control.kind != QLatin1String("Label") || control.caption.isEmpty()) continue;
            const auto* label = shown->findChild<Label*>(control.name);
            const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
            const double points = control.font ? control.font->size : 9;
            EXPECT_EQ(text, designedSize(label->font(), points, label->text()))
                << qPrintable(control.name) << " of " << qPrintable(resource);
            EXPECT_TRUE(QRect(QPoint(), label->size()).contains(QRect(QPoint(), text)))
                << qPrintable(control.name) << " of " << qPrintable(resource);
        }
        const auto* time = shown->findChild<PictureBox*>(QStringLiteral("Picture1"));
        EXPECT_TRUE(QRectF(time->rect()).contains(time->printedArea())) << qPrintable(resource);
    }
}

}  // namespace
