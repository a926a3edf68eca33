#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "SkinHost.h"
#include "tests/controls/common/TitledFrameX11Cases.h"

namespace {

const QColor FrameBlack(0, 0, 0);

// The main window's skin on the desktop.
void openMainWindow(TitledFrameHost& host) { openOnDesktop(host, SkinHost::mainWindowStore()); }

// On a real X display with a window manager: the window's rounded region and the window
// manager's move.
class KvoSkinX11Test : public SkinHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(desktop.show());
        ASSERT_NO_FATAL_FAILURE(openMainWindow(*this));
    }

    QImage screenAt(const QRect& area) const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage();
    }

    X11Desktop desktop;
};

TEST_F(KvoSkinX11Test, TheWindowShowsRoundedCornersAndItsFrame) {
    const QRect bounds = host->geometry();
    QImage shot;
    // The window is on the screen once its bands show where no frame line runs.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shot = screenAt(bounds);
        return QColor(shot.pixel(150, 100)).blue() > 200;
    }));
    EXPECT_EQ(QColor(shot.pixel(0, 0)), DesktopWhite);
    EXPECT_EQ(QColor(shot.pixel(299, 199)), DesktopWhite);
    EXPECT_EQ(QColor(shot.pixel(299, 100)), DesktopWhite);
    EXPECT_EQ(QColor(shot.pixel(1, 0)), FrameBlack);
    EXPECT_EQ(QColor(shot.pixel(298, 100)), FrameBlack);
    EXPECT_EQ(QColor(shot.pixel(150, 198)), FrameBlack);
}

// The window manager moves the window.
INSTANTIATE_TEST_SUITE_P(Skin, TitleDragX11Test,
                         ::testing::Combine(onHost<SkinHost>(),
                                            ::testing::Values(TitleDragPlace{
                                                "TheWindow", openMainWindow, {120, 12}, true})),
                         RowName());

// Once the move starts, the window keeps the point of it that was pressed: a drag of
// 100 x 80 pixels in one-pixel steps moves the window as far, the steps under the drag
// distance included, whoever moves it.
TEST_F(KvoSkinX11Test, ATitleDragInOnePixelStepsMovesTheWindowTheWholeWay) {
    const QPoint start = host->pos();
    const QPoint grip = host->mapToGlobal(QPoint(120, 12));
    xdotool({QStringLiteral("mousemove"), number(grip.x()), number(grip.y())});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.count("TitleMouseDown") == 1; }));
    for (int step = 1; step <= 100; ++step) {
        xdotool({QStringLiteral("mousemove"), number(grip.x() + step),
                 number(grip.y() + step * 80 / 100)});
        // One pass of the event loop a step, as in the drag of the shared cases.
        QCoreApplication::processEvents();
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->pos() - start == QPoint(100, 80); }))
        << "the window moved by " << (host->pos() - start).x() << " x "
        << (host->pos() - start).y();
}

}  // namespace
