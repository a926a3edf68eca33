#include <gtest/gtest.h>

#include "controls/wincase/CaseGeometry.h"

namespace {

struct ButtonRow {
    const char* name;
    bool rollShown;
    bool closeShown;
    double roll;
    std::optional<double> close;
};

void PrintTo(const ButtonRow& row, std::ostream* out) { *out << row.name; }

class TitleButtonLeftsTest : public ::testing::TestWithParam<ButtonRow> {};

// A case 3480 twips wide: the roll button alone takes the close button's place, every
// other case keeps both places, the gap of a hidden roll button included.
TEST_P(TitleButtonLeftsTest, PlacesTheButtonsByWhichAreShown) {
    const TitleButtonLefts lefts =
        titleButtonLefts(3480, GetParam().rollShown, GetParam().closeShown);
    EXPECT_EQ(lefts.roll, GetParam().roll);
    EXPECT_EQ(lefts.close, GetParam().close);
}

INSTANTIATE_TEST_SUITE_P(Visibility, TitleButtonLeftsTest,
                         ::testing::Values(ButtonRow{"RollOnly", true, false, 2980, std::nullopt},
                                           ButtonRow{"Both", true, true, 2580, 2980},
                                           ButtonRow{"CloseOnly", false, true, 2580, 2980},
                                           ButtonRow{"Neither", false, false, 2580, 2980}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TitleButtonLeftsTest, ANarrowCasePutsTheRollButtonLeftOfItsEdge) {
    EXPECT_EQ(titleButtonLefts(600, true, true).roll, -300);
}

struct CornerRow {
    double x;
    double y;
    bool inside;
};

void PrintTo(const CornerRow& row, std::ostream* out) {
    *out << "(" << row.x << ", " << row.y << ")";
}

class SizingCornerTest : public ::testing::TestWithParam<CornerRow> {};

// A case of 3480 x 2280 twips: the open square between 3380 and 3480 across and 2180
// and 2280 down.
TEST_P(SizingCornerTest, OpenSquareAtTheBottomRight) {
    EXPECT_EQ(inSizingCorner(GetParam().x, GetParam().y, 3480, 2280), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SizingCornerTest,
    ::testing::Values(CornerRow{3381, 2181, true}, CornerRow{3479, 2279, true},
                      CornerRow{3380, 2200, false}, CornerRow{3400, 2180, false},
                      CornerRow{3480, 2200, false}, CornerRow{3400, 2280, false},
                      CornerRow{4000, 3000, false}, CornerRow{100, 2250, false}));

class SizeAfterResizeTest : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(SizeAfterResizeTest, BelowTwoThousandBecomesTwoThousandFifty) {
    EXPECT_EQ(sizeAfterResize(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeAfterResizeTest,
                         ::testing::Values(std::pair{1500.0, 2050.0}, std::pair{1999.0, 2050.0},
                                           std::pair{0.0, 2050.0}, std::pair{2000.0, 2000.0},
                                           std::pair{3000.0, 3000.0}));

// The centre of the case on the centre of the container.
TEST(PopOutPositionTest, CentresTheCaseOnTheContainer) {
    EXPECT_EQ(popOutPosition(QRect(QPoint(100, 100), QPoint(699, 499)), 3000, 1500),
              QPoint(300, 250));
    EXPECT_EQ(popOutPosition(QRect(0, 0, 0, 0), 3000, 1500), QPoint(-100, -50));
    // Halves go to the even neighbour: 150 - 3015 / 30 = 49.5, 100 - 1515 / 30 = 49.5.
    EXPECT_EQ(popOutPosition(QRect(0, 0, 300, 200), 3015, 1515), QPoint(50, 50));
    EXPECT_EQ(popOutPosition(QRect(1, 1, 300, 200), 3015, 1515), QPoint(50, 50));
}

}  // namespace
