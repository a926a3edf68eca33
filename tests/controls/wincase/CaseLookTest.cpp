#include <gtest/gtest.h>

#include "controls/common/BandGradient.h"
#include "controls/forms/TwipsSurface.h"
#include "controls/wincase/CaseLook.h"
#include "tests/support/Printers.h"

namespace {

const QColor Base(255, 224, 192);
const QColor Light(200, 200, 200);
const QColor Dark(100, 100, 100);
const QColor Grey(180, 180, 180);
const QColor Black(0, 0, 0);

// The designed case: 3480 x 2280 twips, BackColor 12640511 and ArrayStyle 4, a step of
// 20 twips.
TEST(CaseBandsTest, DesignedCaseDarkensATenthPerLine) {
    const std::vector<BandLine> lines = bandLines(12640511, 5 * 4, 2280);
    ASSERT_EQ(lines.size(), 115u);
    for (std::size_t index = 0; index <= 5; ++index) {
        EXPECT_EQ(lines[index].colour, Base) << "line " << index;
    }
    EXPECT_EQ(lines[6].colour, QColor(254, 223, 191));
    EXPECT_EQ(lines[6].y, 120);
    EXPECT_EQ(lines.back().colour, QColor(244, 213, 181));
    EXPECT_EQ(lines.back().y, 2280);
}

struct PixelRow {
    const char* name;
    QPoint pixel;
    QColor colour;
};

void PrintTo(const PixelRow& row, std::ostream* out) { *out << row.name; }

class FrameLinesTest : public ::testing::TestWithParam<PixelRow> {
protected:
    static TwipsSurface drawn() {
        TwipsSurface surface;
        surface.resize(QSize(232, 152));
        surface.clear(Base);
        drawFrameLines(surface, 3480, 2280, 495);
        return surface;
    }
};

// The groove lines at 505, 515 and 525 twips: the second covers the first on pixel row
// 34. The outlines nest from the edge inwards: grey, black, grey.
TEST_P(FrameLinesTest, DrawsTheGrooveAndTheThreeOutlines) {
    EXPECT_EQ(drawn().pixel(GetParam().pixel.x(), GetParam().pixel.y()), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, FrameLinesTest,
    ::testing::Values(
        PixelRow{"GrooveDark", {100, 34}, Dark}, PixelRow{"GrooveLight", {100, 35}, Light},
        PixelRow{"UnderTheGroove", {100, 36}, Base}, PixelRow{"OuterLeft", {0, 80}, Grey},
        PixelRow{"BlackLeft", {1, 80}, Black}, PixelRow{"InnerLeft", {2, 80}, Grey},
        PixelRow{"InsideLeft", {3, 80}, Base}, PixelRow{"OuterRight", {231, 80}, Grey},
        PixelRow{"BlackRight", {230, 80}, Black}, PixelRow{"InnerRight", {229, 80}, Grey},
        PixelRow{"OuterBottom", {100, 151}, Grey}, PixelRow{"BlackBottom", {100, 150}, Black},
        PixelRow{"InnerBottom", {100, 149}, Grey}, PixelRow{"OuterTop", {100, 0}, Grey},
        PixelRow{"BlackTop", {100, 1}, Black}, PixelRow{"InnerTop", {100, 2}, Grey}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
