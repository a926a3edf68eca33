#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "CaseHost.h"
#include "tests/controls/common/TitledFrameX11Cases.h"

namespace {

const QColor Black(0, 0, 0);

QColor screenPixel(QPoint at) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), 1, 1)
        .toImage()
        .pixel(0, 0);
}

// A case of 200 x 100 pixels in its container on the desktop.
void openInContainer(TitledFrameHost& host) { openOnDesktop(host, {}, QSize(200, 100)); }

// Container (100, 100) to (700, 500), case 3000 x 1500 twips: the case floats at
// (300, 250).
void popOut(KvoWinCase& windowCase) {
    windowCase.setBytopwin(true);
    // The case shows itself once the events that wait have been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowCase.isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windowCase));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowCase.pos() == QPoint(300, 250); }))
        << "the case is at " << windowCase.pos().x() << ", " << windowCase.pos().y();
}

// On a real X display with a window manager: the case in its container, popped out on
// top of other windows, and moved by the window manager.
class KvoWinCaseX11Test : public CaseHostTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(desktop.show());
        ASSERT_NO_FATAL_FAILURE(openInContainer(*this));
    }

    X11Desktop desktop;
};

TEST_F(KvoWinCaseX11Test, TheCaseIsDrawnInsideItsContainer) {
    const QPoint origin = container->mapToGlobal(QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenPixel(origin + QPoint(1, 50)) == Black; }));
    EXPECT_EQ(screenPixel(origin + QPoint(100, 8)), QColor(254, 223, 191));
    EXPECT_EQ(screenPixel(origin + QPoint(100, 34)), QColor(100, 100, 100));
}

// The case floats above other windows while its container takes no input.
TEST_F(KvoWinCaseX11Test, PopOutFloatsTopmostAndPutBackActivatesTheContainer) {
    ASSERT_NO_FATAL_FAILURE(popOut(*windowCase));
    EXPECT_FALSE(container->isEnabled());
    desktop.backdrop->raise();
    desktop.backdrop->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop.backdrop.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenPixel(QPoint(301, 300)) == Black; }))
        << "the case is not on top";

    windowCase->setBytopwin(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == container.get(); }));
    EXPECT_TRUE(container->isEnabled());
    EXPECT_FALSE(windowCase->isVisible());
    EXPECT_EQ(windowCase->parentWidget(), container.get());
}

// In its container the case follows the mouse itself; popped out, the window manager
// moves it.
INSTANTIATE_TEST_SUITE_P(
    Case, TitleDragX11Test,
    ::testing::Combine(
        onHost<CaseHost>(),
        ::testing::Values(TitleDragPlace{"InItsContainer", openInContainer, {60, 10}, false},
                          TitleDragPlace{"PoppedOut",
                                         [](TitledFrameHost& h) {
                                             ASSERT_NO_FATAL_FAILURE(openInContainer(h));
                                             popOut(control<KvoWinCase>(h));
                                         },
                                         {60, 10},
                                         true})),
    RowName());

}  // namespace
