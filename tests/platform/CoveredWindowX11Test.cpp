#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/CoveredWindow.h"

namespace {

class CountsPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// On a real X display with a window manager and no compositor, which reports windows
// hidden behind others.
TEST(CoveredWindowX11Test, AWindowBehindAnotherStopsDrawingAndDrawsAgainWhenUncovered) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "run under tests/support/with-x11";
    CountsPaints window;
    window.setGeometry(200, 200, 300, 200);
    pauseDrawingWhileCovered(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.updatesEnabled());

    QWidget cover(nullptr, Qt::FramelessWindowHint);
    cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.updatesEnabled(); }))
        << "still drawing when covered";
    const int paintsWhileCovered = window.paints;
    window.update();
    QTest::qWait(100);
    EXPECT_EQ(window.paints, paintsWhileCovered);

    cover.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.updatesEnabled(); }))
        << "not drawing when uncovered";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.paints > paintsWhileCovered; }))
        << "not drawn anew when uncovered";
}

// Only a window that nothing of shows stops: a cover that leaves a corner free does not.
TEST(CoveredWindowX11Test, APartlyCoveredWindowKeepsDrawing) {
    CountsPaints window;
    window.setGeometry(200, 200, 300, 200);
    pauseDrawingWhileCovered(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QWidget cover(nullptr, Qt::FramelessWindowHint);
    cover.setGeometry(0, 0, 400, 1000);
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    QTest::qWait(200);
    EXPECT_TRUE(window.updatesEnabled());
}

}  // namespace
