#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <array>

#include "app/Accessibility.h"
#include "app/BigScreenWindow.h"
#include "controls/button/KvoButton.h"
#include "controls/forms/Frame.h"
#include "controls/forms/Label.h"
#include "controls/forms/PictureBox.h"
#include "platform/system/FrameWakeup.h"
#include "tests/support/Printers.h"

namespace {

TEST(HalfDifferenceTest, RoundsToWholeTwipsThenHalvesTowardZero) {
    EXPECT_EQ(halfDifference(6705), 3352);
    EXPECT_EQ(halfDifference(6704), 3352);
    EXPECT_EQ(halfDifference(2.5), 1);
    EXPECT_EQ(halfDifference(3.5), 2);
    EXPECT_EQ(halfDifference(-3), -1);
}

class BigScreenWindowTest : public ::testing::Test {
protected:
    // As the program does, before any window: Qt keeps the interface it first made.
    static void SetUpTestSuite() { installAccessibility(); }

    void SetUp() override {
        records.fill(LapTable::NoRecord);
        window.resize(1920, 1080);
        window.show();
    }

    template <typename Control>
    Control* control(const char* name) const {
        return window.findChild<Control*>(QLatin1String(name));
    }

    QString time = QStringLiteral("00:00:00.000");
    LapTable::Slots records;
    FrameWakeup frames{16};
    BigScreenWindow window{{[this] { return time; }, [this] { return records; }}, frames};
};

struct Placement {
    QSize window;
    const char* control;
    QPoint position;
};

void PrintTo(const Placement& row, std::ostream* out) {
    *out << row.control << " in " << row.window.width() << "x" << row.window.height();
}

class BigScreenPlacementTest : public BigScreenWindowTest,
                               public ::testing::WithParamInterface<Placement> {};

TEST_P(BigScreenPlacementTest, PlacesEachControlForTheWindowSize) {
    window.resize(GetParam().window);
    EXPECT_EQ(control<QWidget>(GetParam().control)->pos(), GetParam().position);
}

// 1920 x 1080 pixels are 28800 x 16200 twips; 1921 x 1081 make every difference odd.
INSTANTIATE_TEST_SUITE_P(Sizes, BigScreenPlacementTest,
                         ::testing::Values(Placement{{1920, 1080}, "Picture1", {223, 347}},
                                           Placement{{1920, 1080}, "Frame1", {643, 807}},
                                           Placement{{1920, 1080}, "Frame2", {1527, 839}},
                                           Placement{{1920, 1080}, "command3", {1831, 1047}},
                                           Placement{{1920, 1080}, "KvoButton1", {1847, 0}},
                                           Placement{{1921, 1081}, "Picture1", {224, 348}},
                                           Placement{{1921, 1081}, "Frame1", {644, 808}},
                                           Placement{{800, 600}, "Picture1", {0, 71}}));

// The labels that show records 1 to 10, in slot order.
constexpr std::array<const char*, 10> SlotLabelNames = {"Label2",  "Label4",  "Label6",  "Label8",
                                                        "Label10", "Label12", "Label14", "Label16",
                                                        "Label18", "Label20"};

class BigScreenFitTest : public BigScreenWindowTest, public ::testing::WithParamInterface<QSize> {};

// Projectors and small laptops have screens smaller than the layout: the time and the
// ten records still show whole, and no frame or button lies over the time. A time of
// 100 hours or more has an hour digit more.
TEST_P(BigScreenFitTest, ShowsTheTimeAndTheRecordsWhole) {
    window.resize(GetParam());
    auto* display = control<PictureBox>("Picture1");
    EXPECT_TRUE(window.rect().contains(display->geometry()))
        << ::testing::PrintToString(display->geometry());
    for (const char* shown : {"00:00:00.000", "123:59:59.999"}) {
        time = QLatin1String(shown);
        records.fill(time);
        window.MirrorMainWindow();
        const QRectF printed = display->printedArea();
        EXPECT_TRUE(QRectF(display->rect()).contains(printed))
            << shown << " printed at " << ::testing::PrintToString(printed);
        for (const char* cover : {"Frame1", "Frame2", "command3", "KvoButton1"}) {
            EXPECT_FALSE(
                printed.translated(display->pos()).intersects(control<QWidget>(cover)->geometry()))
                << shown << " under " << cover;
        }

        auto* help = control<Frame>("Frame2");
        const QRect helpText = help->childrenRect().translated(help->pos());
        auto* recordsFrame = control<Frame>("Frame1");
        for (const char* name : SlotLabelNames) {
            auto* slot = control<Label>(name);
            EXPECT_TRUE(recordsFrame->rect().contains(slot->geometry())) << shown << " " << name;
            const QRect slotInWindow(slot->mapTo(&window, QPoint(0, 0)), slot->size());
            EXPECT_TRUE(window.rect().contains(slotInWindow)) << shown << " " << name;
            // Where the records meet the help's text, they lie over it and hide it.
            if (slotInWindow.intersects(helpText)) {
                EXPECT_TRUE(recordsFrame->autoFillBackground()) << shown << " " << name;
                EXPECT_EQ(window.childAt(slotInWindow.center()), slot) << shown << " " << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BigScreenFitTest,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1280, 800),
                                           QSize(1366, 768), QSize(1920, 1080)));

TEST_F(BigScreenWindowTest, MirrorsTheTimeAndTheSlots) {
    time = QStringLiteral("01:02:03.456");
    records[0] = QStringLiteral("00:00:01.000");
    const QImage before = control<PictureBox>("Picture1")->image();
    window.MirrorMainWindow();
    EXPECT_NE(control<PictureBox>("Picture1")->image(), before);
    EXPECT_EQ(control<Label>("Label2")->text(), "00:00:01.000");
    EXPECT_EQ(control<Label>("Label20")->text(), "无记录");
}

// The time is read from the source when asked, not from the last frame; the slots with
// their numbers; and pressing the time closes the window as a click there does.
TEST_F(BigScreenWindowTest, AScreenReaderReadsTheTimeAndTheSlotsAndPressesTheTimeToClose) {
    const auto accessible = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(control<QWidget>(name));
    };
    records[0] = QStringLiteral("00:00:01.533");
    window.MirrorMainWindow();
    EXPECT_EQ(accessible("Label2")->text(QAccessible::Name), "1：00:00:01.533");
    EXPECT_EQ(accessible("Label20")->text(QAccessible::Name), "10：无记录");

    records[1] = QStringLiteral("00:00:02.000");
    window.MirrorMainWindow();
    EXPECT_EQ(accessible("Label4")->text(QAccessible::Name), "2：00:00:02.000");

    time = QStringLiteral("01:02:03.456");
    EXPECT_EQ(accessible("Picture1")->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible("Picture1")->text(QAccessible::Name), "01:02:03.456");

    accessible("Picture1")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BigScreenWindowTest, AClickOnTheTimeCloses) {
    QTest::mouseClick(control<PictureBox>("Picture1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BigScreenWindowTest, AClickOnAFrameClosesButNotOnTheLabelsInside) {
    QTest::mouseClick(control<Label>("Label2"), Qt::LeftButton);
    QTest::mouseClick(control<Label>("Label22"), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(control<Frame>("Frame1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BigScreenWindowTest, TheRecordsButtonTogglesTheRecordsAndTheHelpHidesForGood) {
    auto* recordsFrame = control<Frame>("Frame1");
    QTest::mousePress(control<KvoButton>("command3"), Qt::LeftButton);
    EXPECT_FALSE(recordsFrame->isVisible());
    QTest::mousePress(control<KvoButton>("command3"), Qt::LeftButton);
    EXPECT_TRUE(recordsFrame->isVisible());

    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(control<Frame>("Frame2")->isVisible());
    EXPECT_TRUE(window.isVisible());
}

// Space is the lap key in this window too; it must not also press the help's button,
// which a window would give the keyboard focus to when it becomes active.
TEST_F(BigScreenWindowTest, SpaceDoesNotPressTheHelpButton) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &window, Qt::Key_Space);
    EXPECT_NE(QApplication::focusWidget(), control<QPushButton>("Command1"));
    EXPECT_TRUE(control<Frame>("Frame2")->isVisible());
}

TEST_F(BigScreenWindowTest, TheTopmostButtonKeepsTheWindowOnTop) {
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QTest::mousePress(control<KvoButton>("KvoButton1"), Qt::LeftButton);
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
