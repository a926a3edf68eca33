#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/windowing/CoveredWindow.h"

namespace {

class CountsPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The visibility states that the X server reports for one window, in the order they come.
class VisibilityReports : public QAbstractNativeEventFilter {
public:
    explicit VisibilityReports(const QWidget& window)
        : m_window(static_cast<xcb_window_t>(window.winId())) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~VisibilityReports() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
        const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
        if (visibility->window == m_window) states.push_back(visibility->state);
        return false;
    }

    bool saw(std::uint8_t state) const {
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    std::vector<std::uint8_t> states;

private:
    xcb_window_t m_window;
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
    // A repaint paints within the call when it paints at all, together with any update
    // asked for before it: no wait is needed to see that none comes.
    const int paintsWhileShown = window.paints;
    window.repaint();
    ASSERT_GT(window.paints, paintsWhileShown) << "a repaint did not paint at once";

    QWidget cover(nullptr, Qt::FramelessWindowHint);
    cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.updatesEnabled(); }))
        << "still drawing when covered";
    const int paintsWhileCovered = window.paints;
    window.update();
    window.repaint();
    EXPECT_EQ(window.paints, paintsWhileCovered);

    cover.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.updatesEnabled(); }))
        << "not drawing when uncovered";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.paints > paintsWhileCovered; }))
        << "not drawn anew when uncovered";
}

// Only a window that nothing of shows stops: a cover that leaves a corner free does not.
// The X server's word that the window is now partly hidden is what it could stop on.
TEST(CoveredWindowX11Test, APartlyCoveredWindowKeepsDrawing) {
    CountsPaints window;
    window.setGeometry(200, 200, 300, 200);
    pauseDrawingWhileCovered(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const VisibilityReports reports(window);

    QWidget cover(nullptr, Qt::FramelessWindowHint);
    cover.setGeometry(0, 0, 400, 1000);
    cover.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.saw(XCB_VISIBILITY_PARTIALLY_OBSCURED); }))
        << "the X server never told that the window is partly hidden";
    EXPECT_FALSE(reports.saw(XCB_VISIBILITY_FULLY_OBSCURED));
    EXPECT_TRUE(window.updatesEnabled());
}

}  // namespace
