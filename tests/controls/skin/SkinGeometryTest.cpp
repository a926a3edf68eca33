#include <gtest/gtest.h>

#include "controls/skin/SkinGeometry.h"

namespace {

struct SizingRow {
    double x;
    double y;
    QSize size;
};

void PrintTo(const SizingRow& row, std::ostream* out) {
    *out << "mouse (" << row.x << ", " << row.y << ") twips";
}

class SizingRectTest : public ::testing::TestWithParam<SizingRow> {};

// The window's top-left corner stays; its new bottom-right corner is the mouse, and the
// window is at least 200 x 180 pixels.
TEST_P(SizingRectTest, KeepsTheCornerAndTheMinimum) {
    const QRect window(100, 50, 400, 300);
    EXPECT_EQ(sizingRect(window, GetParam().x, GetParam().y),
              QRect(QPoint(100, 50), GetParam().size));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SizingRectTest,
    ::testing::Values(SizingRow{6000, 4500, {400, 300}}, SizingRow{5985, 4485, {399, 299}},
                      SizingRow{9000, 7500, {600, 500}}, SizingRow{3000, 1500, {200, 180}},
                      SizingRow{1500, 4500, {200, 300}}, SizingRow{4500, 2685, {300, 180}},
                      SizingRow{-150, -150, {200, 180}}, SizingRow{3307.5, 2722.5, {220, 182}},
                      SizingRow{3322.5, 2707.5, {222, 180}}));

struct CornerRow {
    double x;
    double y;
    bool inside;
};

class CornerZoneTest : public ::testing::TestWithParam<CornerRow> {};

// A skin of 4500 x 3000 twips: the zone is the 100-twip square at its bottom right.
TEST_P(CornerZoneTest, BottomRightSquare) {
    EXPECT_EQ(inCornerZone(GetParam().x, GetParam().y, 4500, 3000), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, CornerZoneTest,
                         ::testing::Values(CornerRow{4401, 2901, true},
                                           CornerRow{4400, 2950, false},
                                           CornerRow{4450, 2900, false},
                                           CornerRow{4499, 2999, true},
                                           CornerRow{100, 2950, false}));

TEST(MaximizedBoundsTest, CoversTheScreenAboveTheTaskbarAndFivePixelsMore) {
    EXPECT_EQ(maximizedBounds(QSize(1280, 1024), 40), QRect(0, 0, 1285, 984));
    EXPECT_EQ(maximizedBounds(QSize(800, 600), 0), QRect(0, 0, 805, 600));
}

// The main window, 8640 twips high, rolled up in 8115 steps to 525 twips: 35 pixels.
TEST(RollTest, MainWindowRollsUpToItsTitleBar) {
    EXPECT_EQ(rollBounds(QPoint(30, 40), 10935, 8640 - 8115), QRect(30, 40, 729, 35));
    EXPECT_EQ(rollBounds(QPoint(30, 40), 10935, 8632), QRect(30, 40, 729, 575));
}

}  // namespace
