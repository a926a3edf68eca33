#include <gtest/gtest.h>
#include <windows.h>

#include <QAbstractEventDispatcher>
#include <QSignalSpy>

#include "platform/windowing/EndRequests.h"

namespace {

struct Message {
    const char* name;
    UINT message;
    WPARAM wParam;
    bool endsTheProgram;
    qintptr answer;
};

void PrintTo(const Message& row, std::ostream* out) { *out << row.name; }

class EndRequestsWindowsTest : public ::testing::TestWithParam<Message> {};

// The messages reach the filter as Qt's Windows platform passes every message of its
// windows, before Qt's own handling.
TEST_P(EndRequestsWindowsTest, TheEndOfTheSessionAsksTheProgramToSaveAndEnd) {
    const EndRequests requests;
    const QSignalSpy received(&requests, &EndRequests::received);
    MSG message{};
    message.message = GetParam().message;
    message.wParam = GetParam().wParam;
    qintptr answer = -1;
    const bool handled = QAbstractEventDispatcher::instance()->filterNativeEvent(
        "windows_generic_MSG", &message, &answer);

    EXPECT_EQ(received.count(), GetParam().endsTheProgram ? 1 : 0);
    EXPECT_EQ(handled, GetParam().endsTheProgram);
    if (GetParam().endsTheProgram) {
        EXPECT_EQ(answer, GetParam().answer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Messages, EndRequestsWindowsTest,
    ::testing::Values(Message{"QueryEndSession", WM_QUERYENDSESSION, 0, true, TRUE},
                      Message{"EndSession", WM_ENDSESSION, TRUE, true, 0},
                      Message{"EndSessionCancelled", WM_ENDSESSION, FALSE, false, 0},
                      Message{"Close", WM_CLOSE, 0, false, 0}),
    [](const ::testing::TestParamInfo<Message>& row) { return row.param.name; });

TEST(EndRequestsWindowsLifetimeTest, AGoneListenerHearsNothing) {
    { const EndRequests requests; }
    MSG message{};
    message.message = WM_QUERYENDSESSION;
    qintptr answer = -1;
    EXPECT_FALSE(QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG",
                                                                         &message, &answer));
}

}  // namespace
