#include <gtest/gtest.h>

#include <QPoint>

#include "controls/common/RoundRegion.h"

namespace {

struct CornerPixel {
    QPoint pixel;
    bool inside;
};

void PrintTo(const CornerPixel& row, std::ostream* out) {
    *out << "(" << row.pixel.x() << ", " << row.pixel.y() << ") "
         << (row.inside ? "inside" : "outside");
}

class RoundRegionCornerTest : public ::testing::TestWithParam<CornerPixel> {};

// A button of 97 x 49 pixels: the region keeps columns 0 to 95 and rows 0 to 47, and
// its 5 x 5 corner ellipse cuts the outermost pixel of each corner.
TEST_P(RoundRegionCornerTest, ButtonOf97By49Pixels) {
    const CornerPixel row = GetParam();
    EXPECT_EQ(roundRectRegion(97, 49, 5, 5).contains(row.pixel), row.inside);
}

INSTANTIATE_TEST_SUITE_P(Corners, RoundRegionCornerTest,
                         ::testing::Values(CornerPixel{{0, 0}, false}, CornerPixel{{1, 0}, true},
                                           CornerPixel{{0, 1}, true}, CornerPixel{{95, 0}, false},
                                           CornerPixel{{94, 0}, true}, CornerPixel{{95, 1}, true},
                                           CornerPixel{{0, 47}, false}, CornerPixel{{1, 47}, true},
                                           CornerPixel{{0, 46}, true}, CornerPixel{{95, 47}, false},
                                           CornerPixel{{94, 47}, true}, CornerPixel{{95, 46}, true},
                                           CornerPixel{{48, 0}, true}, CornerPixel{{48, 47}, true},
                                           CornerPixel{{96, 24}, false},
                                           CornerPixel{{48, 48}, false},
                                           CornerPixel{{-1, 24}, false},
                                           CornerPixel{{48, -1}, false}));

TEST(RoundRegionTest, BoundsLeaveOutTheLastColumnAndRow) {
    EXPECT_EQ(roundRectRegion(97, 49, 5, 5).boundingRect(), QRect(0, 0, 96, 48));
    EXPECT_EQ(roundRectRegion(57, 33, 5, 5).boundingRect(), QRect(0, 0, 56, 32));
}

TEST(RoundRegionTest, AnEllipseUnderTwoPixelsLeavesSquareCorners) {
    EXPECT_EQ(roundRectRegion(20, 10, 1, 5), QRegion(0, 0, 19, 9));
    EXPECT_EQ(roundRectRegion(20, 10, 5, 0), QRegion(0, 0, 19, 9));
}

// A larger ellipse rounds deeper into the corner, the same way at all four corners.
TEST(RoundRegionTest, CornersMirrorEachOther) {
    const QRegion region = roundRectRegion(41, 31, 15, 11);
    EXPECT_FALSE(region.contains(QPoint(2, 0)));
    EXPECT_FALSE(region.contains(QPoint(0, 2)));
    EXPECT_TRUE(region.contains(QPoint(7, 0)));
    EXPECT_TRUE(region.contains(QPoint(0, 5)));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = region.contains(QPoint(x, y));
            ASSERT_EQ(region.contains(QPoint(39 - x, y)), inside) << x << ", " << y;
            ASSERT_EQ(region.contains(QPoint(x, 29 - y)), inside) << x << ", " << y;
        }
    }
}

TEST(RoundRegionTest, NoPixelsLeaveAnEmptyRegion) {
    EXPECT_TRUE(roundRectRegion(1, 49, 5, 5).isEmpty());
    EXPECT_TRUE(roundRectRegion(0, 0, 5, 5).isEmpty());
}

}  // namespace
