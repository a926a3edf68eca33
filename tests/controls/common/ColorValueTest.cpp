#include <gtest/gtest.h>

#include "controls/common/ColorValue.h"

namespace {

TEST(ColorValueTest, RedIsInTheLowByte) {
    EXPECT_EQ(colorFromValue(255), QColor(255, 0, 0));
    EXPECT_EQ(colorFromValue(16744576), QColor(128, 128, 255));
    EXPECT_EQ(colorFromValue(rgbValue(3, 100, 200)), QColor(3, 100, 200));
}

// The layouts were made with Windows' classic colours, and keep them on any desktop.
TEST(ColorValueTest, SystemColourNumbersAreTheirClassicValues) {
    EXPECT_EQ(colorFromValue(0x8000000F), QColor(0xF0, 0xF0, 0xF0));  // button face
    EXPECT_EQ(colorFromValue(0x80000012), QColor(0, 0, 0));           // button text
    EXPECT_EQ(colorFromValue(0x80000008), QColor(0, 0, 0));           // window text
    EXPECT_EQ(colorFromValue(0x80000005), QColor(0xFF, 0xFF, 0xFF));  // window
    EXPECT_EQ(colorFromValue(0x80000011), QColor(0x6D, 0x6D, 0x6D));  // grey text
    EXPECT_EQ(colorFromValue(0x8000000D), QColor(0x33, 0x99, 0xFF));  // highlight
    EXPECT_EQ(colorFromValue(0x800000FF), QColor(0, 0, 0));           // no such colour
}

}  // namespace
