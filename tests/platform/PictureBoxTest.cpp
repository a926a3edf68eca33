#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/PictureBox.h"

namespace {

QImage stripes() {
    QImage picture(200, 60, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixelColor(x, y, QColor(x % 256, y * 4, 200));
        }
    }
    return picture;
}

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (PictureBox* each : {&box, &reference}) {
            each->resize(200, 60);
            each->setPicture(stripes());
            each->setForeColor(Qt::red);
        }
    }

    PictureBox box;
    PictureBox reference;
};

// Clearing restores only where characters were, and printing over a cleared box keeps
// what is unchanged: the result must still be exactly a fresh print.
TEST_F(PictureBoxTest, ReprintingLeavesExactlyTheNewText) {
    box.print(QStringLiteral("00:00:00.999"));
    box.clear();
    box.print(QStringLiteral("00:00:01.000"));
    reference.print(QStringLiteral("00:00:01.000"));
    EXPECT_EQ(box.image(), reference.image());
}

TEST_F(PictureBoxTest, AShorterTextLeavesNothingOfTheLongerOne) {
    box.print(QStringLiteral("123:59:59.999"));
    box.clear();
    box.print(QStringLiteral("00:00"));
    QCoreApplication::processEvents();
    reference.print(QStringLiteral("00:00"));
    EXPECT_EQ(box.image(), reference.image());
}

TEST_F(PictureBoxTest, ClearingRestoresTheBackgroundPicture) {
    const QImage empty = box.image();
    box.print(QStringLiteral("88"));
    EXPECT_NE(box.image(), empty);
    box.clear();
    EXPECT_EQ(box.image(), empty);
}

TEST_F(PictureBoxTest, ANewColourDrawsEvenTheSameCharacterAnew) {
    box.print(QStringLiteral("1"));
    box.setForeColor(Qt::blue);
    box.clear();
    box.print(QStringLiteral("1"));
    reference.setForeColor(Qt::blue);
    reference.print(QStringLiteral("1"));
    EXPECT_EQ(box.image(), reference.image());
}

TEST_F(PictureBoxTest, EachPrintStartsANewLine) {
    box.print(QStringLiteral("1"));
    box.print(QStringLiteral("2"));
    reference.print(QStringLiteral("1"));
    EXPECT_NE(box.image(), reference.image());
    box.clear();
    box.print(QStringLiteral("1"));
    EXPECT_EQ(box.image(), reference.image());
}

}  // namespace
