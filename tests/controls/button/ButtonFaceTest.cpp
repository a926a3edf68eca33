#include <gtest/gtest.h>

#include <vector>

#include "controls/button/ButtonFace.h"

namespace {

const QColor DefaultBase(244, 244, 244);

struct LastLine {
    double height;
    double step;
    double lastY;
    int channel;
};

void PrintTo(const LastLine& row, std::ostream* out) {
    *out << row.height << " twips high, step " << row.step;
}

class GradientLastLineTest : public ::testing::TestWithParam<LastLine> {};

// Normal (step 5), hover (7) and pressed (3) faces of the two button heights in use.
TEST_P(GradientLastLineTest, EndsAtItsDarkestLine) {
    const LastLine row = GetParam();
    const std::vector<QColor> colors = gradientLineColors(DefaultBase, row.height, row.step);
    ASSERT_FALSE(colors.empty());
    EXPECT_EQ(row.step * static_cast<double>(colors.size() - 1), row.lastY);
    EXPECT_EQ(colors.back(), QColor(row.channel, row.channel, row.channel));
}

INSTANTIATE_TEST_SUITE_P(Faces, GradientLastLineTest,
                         ::testing::Values(LastLine{735, 5, 735, 170}, LastLine{735, 7, 735, 192},
                                           LastLine{735, 3, 735, 122}, LastLine{495, 5, 495, 194},
                                           LastLine{495, 7, 490, 209}, LastLine{495, 3, 495, 162}));

std::vector<QColor> firstColors(const QColor& base, std::size_t count) {
    std::vector<QColor> colors = gradientLineColors(base, 1000, 5);
    colors.resize(count);
    return colors;
}

std::vector<QColor> greys(std::initializer_list<int> channels) {
    std::vector<QColor> colors;
    for (int channel : channels) colors.emplace_back(channel, channel, channel);
    return colors;
}

// Half a unit per line, rounded half to even: 243.5 stays 244, 242.5 goes to 242.
TEST(GradientLineColorsTest, DarkensByHalfAUnitRoundedToEven) {
    EXPECT_EQ(firstColors(DefaultBase, 12),
              greys({244, 244, 243, 242, 242, 242, 241, 240, 240, 240, 239, 238}));
}

TEST(GradientLineColorsTest, StopsDarkeningOnceAChannelReachesZero) {
    const std::vector<QColor> colors = gradientLineColors(QColor(3, 100, 200), 735, 5);
    const std::vector<QColor> first{{3, 100, 200}, {2, 100, 200}, {2, 99, 199}, {2, 98, 198},
                                    {1, 98, 198},  {0, 98, 198},  {0, 97, 197}};
    ASSERT_EQ(colors.size(), 148u);
    EXPECT_EQ(std::vector<QColor>(colors.begin(), colors.begin() + 7), first);
    for (std::size_t i = 7; i < colors.size(); ++i) ASSERT_EQ(colors[i], QColor(0, 97, 197)) << i;
}

TEST(GradientLineColorsTest, ABaseWithAZeroChannelGivesAFlatFace) {
    for (const QColor& color : gradientLineColors(QColor(255, 0, 0), 735, 3)) {
        ASSERT_EQ(color, QColor(255, 0, 0));
    }
}

TEST(CornerPixelsTest, ButtonOf97By49Pixels) {
    const std::vector<QPoint> expected{{2, 0},  {2, 47},  {93, 0}, {93, 47}, {1, 1},  {1, 46},
                                       {94, 1}, {94, 46}, {0, 2},  {0, 45},  {95, 2}, {95, 45},
                                       {-1, 3}, {-1, 44}, {96, 3}, {96, 44}};
    EXPECT_EQ(cornerPixels(3, 97, 49), expected);
}

struct CursorAt {
    QPoint cursor;
    bool outside;
};

void PrintTo(const CursorAt& row, std::ostream* out) {
    *out << "(" << row.cursor.x() << ", " << row.cursor.y() << ")";
}

class CursorOutsideTest : public ::testing::TestWithParam<CursorAt> {};

// A button of 1455 x 735 twips: 97 x 49 pixels, whose leave check counts column 97 and
// row 49, one past the last pixel, as inside.
TEST_P(CursorOutsideTest, UsesTheWholeRectangleWithItsFarEdges) {
    EXPECT_EQ(cursorOutside(GetParam().cursor, 1455, 735), GetParam().outside);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, CursorOutsideTest,
                         ::testing::Values(CursorAt{{0, 0}, false}, CursorAt{{97, 10}, false},
                                           CursorAt{{10, 49}, false}, CursorAt{{97, 49}, false},
                                           CursorAt{{-1, 10}, true}, CursorAt{{10, -1}, true},
                                           CursorAt{{98, 10}, true}, CursorAt{{10, 50}, true}));

}  // namespace
