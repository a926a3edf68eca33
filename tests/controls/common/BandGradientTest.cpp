#include <gtest/gtest.h>

#include "controls/common/BandGradient.h"
#include "controls/forms/TwipsSurface.h"

namespace {

constexpr std::uint32_t MainWindowBackColor = 16744576;
constexpr std::uint32_t PureBlue = 16711680;
constexpr std::uint32_t DarkGrey = 4210752;

// The main window's skin: 10935 x 8640 twips with ArrayStyle 1, a step of 5 twips.
TEST(BandLinesTest, MainWindowDarkensFromItsBaseColourToDeepBlue) {
    const std::vector<BandLine> lines = bandLines(MainWindowBackColor, 5, 8640);
    ASSERT_EQ(lines.size(), 1729u);
    EXPECT_EQ(lines.front().y, 0);
    EXPECT_EQ(lines.front().colour, QColor(128, 128, 255));
    EXPECT_EQ(lines.back().y, 8640);
    for (const BandLine& line : lines) {
        if (line.y < 6380) {
            EXPECT_NE(line.colour, QColor(0, 0, 127)) << "at y = " << line.y;
        } else {
            EXPECT_EQ(line.colour, QColor(0, 0, 127)) << "at y = " << line.y;
        }
    }
}

TEST(BandLinesTest, AZeroChannelKeepsEveryLineInTheBaseColour) {
    const std::vector<BandLine> lines = bandLines(PureBlue, 20, 3000);
    ASSERT_EQ(lines.size(), 151u);
    for (const BandLine& line : lines) EXPECT_EQ(line.colour, QColor(0, 0, 255));
}

class NoBandsTest : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(NoBandsTest, LeavesTheSurfaceInThePlainBaseColour) {
    EXPECT_TRUE(bandLines(MainWindowBackColor, GetParam(), 3000).empty());
    TwipsSurface surface;
    surface.resize(QSize(20, 200));
    paintBands(surface, MainWindowBackColor, GetParam(), 300, 3000);
    for (int y = 0; y < 200; ++y) EXPECT_EQ(surface.pixel(10, y), QColor(128, 128, 255));
}

INSTANTIATE_TEST_SUITE_P(StepsOfZeroOrLess, NoBandsTest, ::testing::Values(0, -5, -20));

// Lines closer than a pixel fall on the same row, where the last one drawn covers the
// others: the picture must be the one that drawing every line in order gives.
TEST(PaintBandsTest, MainWindowPictureEqualsEveryLineDrawnInOrder) {
    TwipsSurface painted;
    painted.resize(QSize(729, 576));
    paintBands(painted, MainWindowBackColor, 5, 10935, 8640);

    TwipsSurface reference;
    reference.resize(QSize(729, 576));
    reference.clear(QColor(128, 128, 255));
    for (const BandLine& line : bandLines(MainWindowBackColor, 5, 8640)) {
        reference.line(0, line.y, 10935, line.y, line.colour);
    }
    EXPECT_EQ(painted.image(), reference.image());
    EXPECT_EQ(painted.pixel(0, 0), QColor(128, 128, 255));
    EXPECT_EQ(painted.pixel(364, 426), QColor(0, 0, 127));
    EXPECT_EQ(painted.pixel(728, 575), QColor(0, 0, 127));
}

// With a step of 20 twips (4/3 of a pixel) no line crosses every fourth pixel row.
TEST(PaintBandsTest, ArrayStyleFourLeavesOneRowInFourInTheBaseColour) {
    TwipsSurface surface;
    surface.resize(QSize(40, 120));
    paintBands(surface, DarkGrey, 20, 600, 1800);
    for (int y = 0; y < 120; ++y) {
        const QColor pixel = surface.pixel(20, y);
        if (y % 4 == 2) {
            EXPECT_EQ(pixel, QColor(64, 64, 64)) << "row " << y;
        } else if (y > 8) {
            EXPECT_LT(pixel.red(), 64) << "row " << y;
        }
    }
}

}  // namespace
