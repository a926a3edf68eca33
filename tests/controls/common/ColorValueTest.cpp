#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "controls/common/ColorValue.h"

namespace {

TEST(ColorValueTest, RedIsInTheLowByte) {
    EXPECT_EQ(colorFromValue(255), QColor(255, 0, 0));
    EXPECT_EQ(colorFromValue(16744576), QColor(128, 128, 255));
    EXPECT_EQ(colorFromValue(rgbValue(3, 100, 200)), QColor(3, 100, 200));
}

TEST(ColorValueTest, SystemColourNumbersComeFromThePalette) {
    const QPalette palette = QGuiApplication::palette();
    EXPECT_EQ(colorFromValue(0x80000008), palette.color(QPalette::WindowText));
    EXPECT_EQ(colorFromValue(0x80000005), palette.color(QPalette::Base));
    EXPECT_EQ(colorFromValue(0x8000000F), palette.color(QPalette::Button));
}

}  // namespace
