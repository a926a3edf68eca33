#include <gtest/gtest.h>

#include "controls/forms/TwipsSurface.h"
#include "controls/skin/SkinLook.h"

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

struct GlyphRow {
    std::array<bool, 3> visible;
    std::array<std::optional<double>, 3> lefts;
};

class GlyphLeftsTest : public ::testing::TestWithParam<GlyphRow> {};

// Close, roll and minimise glyphs on a skin 6000 twips wide.
TEST_P(GlyphLeftsTest, VisibleGlyphsPackFromTheRight) {
    EXPECT_EQ(glyphLefts(6000, GetParam().visible), GetParam().lefts);
}

INSTANTIATE_TEST_SUITE_P(
    Visibility, GlyphLeftsTest,
    ::testing::Values(GlyphRow{{true, true, true}, {5500, 5150, 4800}},
                      GlyphRow{{true, false, true}, {5500, std::nullopt, 5150}},
                      GlyphRow{{false, false, true}, {std::nullopt, std::nullopt, 5500}},
                      GlyphRow{{false, false, false}, {}}));

TEST(IconPositionTest, SitsTenPixelsInAndCentredOnTheTitleBar) {
    EXPECT_EQ(iconPixelPosition(495), QPoint(10, 8));
    EXPECT_EQ(iconPixelPosition(600), QPoint(10, 11));
}

struct FramePixel {
    QPoint pixel;
    bool black;
};

void PrintTo(const FramePixel& row, std::ostream* out) {
    *out << "(" << row.pixel.x() << ", " << row.pixel.y() << ") "
         << (row.black ? "black" : "white");
}

class CutFrameTest : public ::testing::TestWithParam<FramePixel> {
protected:
    void SetUp() override {
        surface.resize(QSize(20, 15));
        surface.clear(White);
        drawCutFrame(surface, 3, 300, 225, Black);
    }

    TwipsSurface surface;
};

// A skin of 20 x 15 pixels: the outline runs along columns 0 and 18 and rows 0 and 13,
// the edge of its rounded region, and four-pixel diagonals cut each corner.
TEST_P(CutFrameTest, TwentyByFifteenPixels) {
    EXPECT_EQ(surface.pixel(GetParam().pixel.x(), GetParam().pixel.y()),
              GetParam().black ? Black : White);
}

INSTANTIATE_TEST_SUITE_P(Pixels, CutFrameTest,
                         ::testing::Values(FramePixel{{0, 0}, true}, FramePixel{{18, 0}, true},
                                           FramePixel{{18, 13}, true}, FramePixel{{0, 13}, true},
                                           FramePixel{{9, 14}, false}, FramePixel{{19, 7}, false},
                                           FramePixel{{9, 7}, false}, FramePixel{{2, 1}, false},
                                           FramePixel{{1, 1}, true}, FramePixel{{16, 0}, true},
                                           FramePixel{{17, 1}, true}, FramePixel{{19, 3}, true},
                                           FramePixel{{19, 2}, false}, FramePixel{{19, 4}, false},
                                           FramePixel{{1, 12}, true}, FramePixel{{2, 12}, false},
                                           FramePixel{{17, 12}, true}, FramePixel{{19, 10}, true},
                                           FramePixel{{19, 11}, false}));

TEST(TitleSeparatorsTest, ShadowOnTheTitleBarEdgeAndHighlightBelowIt) {
    TwipsSurface surface;
    surface.resize(QSize(40, 40));
    surface.clear(White);
    drawTitleSeparators(surface, 600, 495);
    EXPECT_EQ(surface.pixel(2, 33), QColor(70, 70, 70));
    EXPECT_EQ(surface.pixel(37, 33), QColor(70, 70, 70));
    EXPECT_EQ(surface.pixel(38, 33), White);
    EXPECT_EQ(surface.pixel(1, 33), White);
    EXPECT_EQ(surface.pixel(20, 34), QColor(200, 200, 200));
    EXPECT_EQ(surface.pixel(20, 32), White);
    EXPECT_EQ(surface.pixel(20, 35), White);
}

}  // namespace
