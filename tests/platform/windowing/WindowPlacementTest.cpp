#include <gtest/gtest.h>

#include "platform/windowing/WindowPlacement.h"
#include "tests/support/Printers.h"

namespace {

struct Placement {
    const char* name;
    QSize window;
    QRect available;
    QPoint position;
};

void PrintTo(const Placement& row, std::ostream* out) { *out << row.name; }

class CentredPositionTest : public ::testing::TestWithParam<Placement> {};

TEST_P(CentredPositionTest, KeepsTheTitleBarOnTheScreen) {
    EXPECT_EQ(centredPosition(GetParam().window, GetParam().available), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CentredPositionTest,
    ::testing::Values(
        Placement{"FitsAndIsCentred", {728, 576}, {0, 0, 1920, 1040}, {596, 232}},
        Placement{"BelowATopPanel", {728, 576}, {0, 32, 1280, 992}, {276, 240}},
        // 1080 pixels high at a scale factor of 2: 540 logical pixels, a panel of 27.
        Placement{"TallerThanTheScreen", {728, 576}, {0, 27, 960, 513}, {116, 27}},
        Placement{"WiderAndTallerThanTheScreen", {728, 576}, {100, 40, 640, 400}, {100, 40}},
        Placement{"OnASecondScreen", {728, 576}, {1920, 0, 1280, 1024}, {2196, 224}}),
    [](const ::testing::TestParamInfo<Placement>& row) { return row.param.name; });

struct ScreenChange {
    const char* name;
    QRect window;
    QRect available;
    QPoint position;
};

void PrintTo(const ScreenChange& row, std::ostream* out) { *out << row.name; }

class KeptOnScreenTest : public ::testing::TestWithParam<ScreenChange> {};

TEST_P(KeptOnScreenTest, BringsTheTitleBarBackOntoTheScreen) {
    EXPECT_EQ(keptOnScreen(GetParam().window, GetParam().available), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KeptOnScreenTest,
    ::testing::Values(
        ScreenChange{"InsideStays", {300, 200, 728, 576}, {0, 0, 1920, 1040}, {300, 200}},
        // A 1920 x 1080 screen became 1280 x 800: the close glyph was off its right edge.
        ScreenChange{"ShrunkScreen", {1100, 400, 728, 576}, {0, 0, 1280, 770}, {552, 194}},
        ScreenChange{"OffTheTopAndLeft", {-50, -20, 728, 576}, {0, 30, 1280, 770}, {0, 30}},
        ScreenChange{"LargerThanTheScreen", {900, 300, 728, 576}, {0, 0, 640, 480}, {0, 0}},
        ScreenChange{"OnASecondScreen", {3000, 900, 728, 576}, {1920, 0, 1280, 1024}, {2472, 448}}),
    [](const ::testing::TestParamInfo<ScreenChange>& row) { return row.param.name; });

}  // namespace
