#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/windowing/EventMoments.h"
#include "tests/support/FakeServices.h"

namespace {

// A mouse press has its moment while it is delivered, for the command of the button it
// lands on, and none afterwards: a command given another way then takes its own moment.
TEST(EventMomentsTest, AMousePressHasItsMomentOnlyWhileItIsDelivered) {
    QWidget window;
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    FakeCounter counter;
    EventMoments moments(counter);
    EXPECT_EQ(moments.mousePress(), std::nullopt);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    EXPECT_EQ(moments.mousePress(), counter.now);
    QCoreApplication::processEvents();
    EXPECT_EQ(moments.mousePress(), std::nullopt);

    counter.counterFails = true;
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    EXPECT_EQ(moments.mousePress(), std::nullopt);
    EXPECT_EQ(moments.now(), std::nullopt);
}

}  // namespace
