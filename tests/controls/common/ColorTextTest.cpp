#include <gtest/gtest.h>

#include "controls/common/ColorText.h"
#include "tests/support/Printers.h"

namespace {

struct ColourText {
    std::uint32_t colour;
    const char* text;
};

void PrintTo(const ColourText& row, std::ostream* out) { *out << row.colour << " -> " << row.text; }

class ColorToRgbTextTest : public ::testing::TestWithParam<ColourText> {};

TEST_P(ColorToRgbTextTest, GivesRedGreenBlueInDecimal) {
    EXPECT_EQ(ColorToRgbText(GetParam().colour), QString::fromLatin1(GetParam().text));
}

// A system colour is a negative number: its channels keep the dividend's sign.
INSTANTIATE_TEST_SUITE_P(Colours, ColorToRgbTextTest,
                         ::testing::Values(ColourText{16744576, "128,128,255"},
                                           ColourText{4210752, "64,64,64"}, ColourText{0, "0,0,0"},
                                           ColourText{0xFFFFFF, "255,255,255"},
                                           ColourText{0x80000008, "-248,-255,-32767"}));

TEST(SplitRgbTextTest, GivesTheThreeChannelsAsNumbers) {
    const RgbChannels channels = splitRgbText(QStringLiteral("128,64,-3"));
    EXPECT_EQ(channels.red, 128);
    EXPECT_EQ(channels.green, 64);
    EXPECT_EQ(channels.blue, -3);
}

}  // namespace
