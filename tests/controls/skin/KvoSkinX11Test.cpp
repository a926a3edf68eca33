#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "SkinHost.h"
#include "controls/forms/Label.h"

namespace {

const QColor White(255, 255, 255);
const QColor FrameBlack(0, 0, 0);

// Real pointer input through the X server, as a user gives it, so that the window
// manager takes part.
void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << "xdotool failed";
}

QString number(int value) { return QString::number(value); }

// On a real X display with a window manager: the window's rounded region and the window
// manager's move.
class KvoSkinX11Test : public SkinHostTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run under tests/support/with-x11";
        backdrop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        backdrop->setPalette(QPalette(White));
        backdrop->setAutoFillBackground(true);
        backdrop->setGeometry(QGuiApplication::primaryScreen()->geometry());
        backdrop->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop.get()));
        open(mainWindowStore());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    QImage screenAt(const QRect& area) const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage();
    }

    std::unique_ptr<QWidget> backdrop;
};

TEST_F(KvoSkinX11Test, TheWindowShowsRoundedCornersAndItsFrame) {
    const QRect bounds = host->geometry();
    QImage shot;
    // The window is on the screen once its bands show where no frame line runs.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shot = screenAt(bounds);
        return QColor(shot.pixel(150, 100)).blue() > 200;
    }));
    EXPECT_EQ(QColor(shot.pixel(0, 0)), White);
    EXPECT_EQ(QColor(shot.pixel(299, 199)), White);
    EXPECT_EQ(QColor(shot.pixel(299, 100)), White);
    EXPECT_EQ(QColor(shot.pixel(1, 0)), FrameBlack);
    EXPECT_EQ(QColor(shot.pixel(298, 100)), FrameBlack);
    EXPECT_EQ(QColor(shot.pixel(150, 198)), FrameBlack);
}

TEST_F(KvoSkinX11Test, DraggingTheTitleBarMovesTheWindowWithTheMouse) {
    const QPoint start = host->pos();
    const QPoint grip = host->mapToGlobal(QPoint(120, 12));
    xdotool({QStringLiteral("mousemove"), number(grip.x()), number(grip.y())});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.count("TitleMouseDown") == 1; }));
    for (int step = 1; step <= 4; ++step) {
        xdotool({QStringLiteral("mousemove"), number(grip.x() + 15 * step),
                 number(grip.y() + 10 * step)});
        QCoreApplication::processEvents();
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    // The window follows from the first move past the drag distance; a window manager
    // that takes over may lose a step.
    const auto followed = [&] {
        const QPoint moved = host->pos() - start;
        return moved.x() >= 45 && moved.x() <= 60 && moved.y() >= 30 && moved.y() <= 40;
    };
    EXPECT_TRUE(QTest::qWaitFor(followed))
        << "the window is at " << host->pos().x() << ", " << host->pos().y();
}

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
        QCoreApplication::processEvents();
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return host->pos() - start == QPoint(100, 80); }))
        << "the window moved by " << (host->pos() - start).x() << " x "
        << (host->pos() - start).y();
}

}  // namespace
