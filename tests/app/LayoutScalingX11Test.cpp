#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "MainWindowFixture.h"
#include "app/BigScreenWindow.h"
#include "app/forms/FormLayout.h"
#include "controls/forms/PictureBox.h"
#include "controls/forms/Twips.h"

namespace {

// Text keeps its proportion to the layout whatever scaling Qt was asked for and whatever
// DPI the display reports (tests/app/CMakeLists.txt runs this program under several): each
// label's text fits the room its layout gives it, and the time shows whole in its box.
class LayoutScalingTest : public MainWindowTest {};

TEST_F(LayoutScalingTest, EveryLabelsTextFitsItsLabelAndTheTimeShowsWhole) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    RecordProperty("scaling", qPrintable(QStringLiteral("%1 dpi at a pixel ratio of %2")
                                             .arg(screen->logicalDotsPerInch())
                                             .arg(screen->devicePixelRatio())));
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
            if (control.kind != QLatin1String("Label")) continue;
            const auto* label = shown->findChild<Label*>(control.name);
            const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
            const QSize room = twipsRect(0, 0, control.width, control.height).size();
            EXPECT_LE(text.width(), room.width()) << qPrintable(control.name) << " of " << resource;
            EXPECT_LE(text.height(), room.height())
                << qPrintable(control.name) << " of " << resource;
        }
        const auto* time = shown->findChild<PictureBox*>(QStringLiteral("Picture1"));
        EXPECT_TRUE(QRectF(time->rect()).contains(time->printedArea())) << resource;
    }
}

}  // namespace
