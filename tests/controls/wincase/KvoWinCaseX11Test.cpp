#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "CaseHost.h"

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// Real pointer input through the X server, as a user gives it, so that the window
// manager takes part.
void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << "xdotool failed";
}

QString number(int value) { return QString::number(value); }

QColor screenPixel(QPoint at) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), 1, 1)
        .toImage()
        .pixel(0, 0);
}

// On a real X display with a window manager: the case in its container, popped out on
// top of other windows, and moved by the window manager.
class KvoWinCaseX11Test : public CaseHostTest {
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
        open({}, QSize(200, 100));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(container.get()));
    }

    void popOut() {
        windowCase->setBytopwin(true);
        // The case shows itself once the events that wait have been handled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowCase->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowCase.data()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowCase->pos() == QPoint(300, 250); }))
            << "the case is at " << windowCase->pos().x() << ", " << windowCase->pos().y();
    }

    std::unique_ptr<QWidget> backdrop;
};

TEST_F(KvoWinCaseX11Test, TheCaseIsDrawnInsideItsContainer) {
    const QPoint origin = container->mapToGlobal(QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenPixel(origin + QPoint(1, 50)) == Black; }));
    EXPECT_EQ(screenPixel(origin + QPoint(100, 8)), QColor(254, 223, 191));
    EXPECT_EQ(screenPixel(origin + QPoint(100, 34)), QColor(100, 100, 100));
}

// Container (100, 100) to (700, 500), case 3000 x 1500 twips: the case floats at
// (300, 250) above other windows while its container takes no input.
TEST_F(KvoWinCaseX11Test, PopOutFloatsTopmostAndPutBackActivatesTheContainer) {
    popOut();
    EXPECT_FALSE(container->isEnabled());
    backdrop->raise();
    backdrop->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(backdrop.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenPixel(QPoint(301, 300)) == Black; }))
        << "the case is not on top";

    windowCase->setBytopwin(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == container.get(); }));
    EXPECT_TRUE(container->isEnabled());
    EXPECT_FALSE(windowCase->isVisible());
    EXPECT_EQ(windowCase->parentWidget(), container.get());
}

struct DragRow {
    const char* name;
    bool poppedOut;
};

void PrintTo(const DragRow& row, std::ostream* out) { *out << row.name; }

class TitleDragX11Test : public KvoWinCaseX11Test, public ::testing::WithParamInterface<DragRow> {};

// In its container the case follows the mouse itself; popped out, the window manager
// moves it.
TEST_P(TitleDragX11Test, ThePressedTitleStripMovesTheCase) {
    if (GetParam().poppedOut) popOut();
    const QPoint start = windowCase->pos();
    const QPoint grip = windowCase->mapToGlobal(QPoint(60, 10));
    xdotool({QStringLiteral("mousemove"), number(grip.x()), number(grip.y())});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.count("TitleMouseDown") == 1; }));
    for (int step = 1; step <= 4; ++step) {
        xdotool({QStringLiteral("mousemove"), number(grip.x() + 15 * step),
                 number(grip.y() + 10 * step)});
        QCoreApplication::processEvents();
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    // The window manager may lose the step before it takes over.
    const auto followed = [&] {
        const QPoint moved = windowCase->pos() - start;
        return moved.x() >= 45 && moved.x() <= 60 && moved.y() >= 30 && moved.y() <= 40;
    };
    EXPECT_TRUE(QTest::qWaitFor(followed))
        << "the case is at " << windowCase->pos().x() << ", " << windowCase->pos().y();
    EXPECT_EQ(windowCase->isWindow(), GetParam().poppedOut);
}

INSTANTIATE_TEST_SUITE_P(Places, TitleDragX11Test,
                         ::testing::Values(DragRow{"InItsContainer", false},
                                           DragRow{"PoppedOut", true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
