#include <gtest/gtest.h>

#include <QPainter>

#include "controls/forms/TwipsSurface.h"

namespace {

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);

class TwipsSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface.resize(QSize(10, 6));
        surface.clear(White);
    }

    TwipsSurface surface;
};

// 7.5 twips is half a pixel: it goes to the even pixel, 0; 22.5 goes to 2.
TEST_F(TwipsSurfaceTest, TwipsRoundToTheNearestPixelWithHalvesToEven) {
    surface.line(0, 7.5, 150, 7.5, Red);
    surface.line(0, 22.5, 150, 22.5, Red);
    EXPECT_EQ(surface.pixel(3, 0), Red);
    EXPECT_EQ(surface.pixel(3, 1), White);
    EXPECT_EQ(surface.pixel(3, 2), Red);
}

TEST_F(TwipsSurfaceTest, LinesIncludeBothEndsAndClipAtTheEdge) {
    surface.line(15, 30, 45, 30, Red);
    EXPECT_EQ(surface.pixel(0, 2), White);
    EXPECT_EQ(surface.pixel(1, 2), Red);
    EXPECT_EQ(surface.pixel(3, 2), Red);
    EXPECT_EQ(surface.pixel(4, 2), White);
    surface.line(0, 75, 300, 75, Red);
    EXPECT_EQ(surface.pixel(9, 5), Red);
}

TEST_F(TwipsSurfaceTest, AnOutlineFramesBothCornersAndLeavesTheInside) {
    surface.outline(15, 15, 120, 60, Red);
    EXPECT_EQ(surface.pixel(1, 1), Red);
    EXPECT_EQ(surface.pixel(8, 4), Red);
    EXPECT_EQ(surface.pixel(8, 1), Red);
    EXPECT_EQ(surface.pixel(1, 4), Red);
    EXPECT_EQ(surface.pixel(4, 2), White);
    EXPECT_EQ(surface.pixel(9, 5), White);
}

TEST_F(TwipsSurfaceTest, PixelsOffTheSurfaceAreNotDrawn) {
    surface.setPixel(-1, 3, Red);
    surface.setPixel(10, 0, Red);
    surface.setPixel(0, 0, Red);
    EXPECT_EQ(surface.pixel(0, 0), Red);
    EXPECT_EQ(surface.pixel(0, 3), White);
    EXPECT_EQ(surface.pixel(9, 0), White);
}

// On a screen with more device pixels to a logical one, an outline covers the same
// device pixels as the painter's fill of the same logical rectangles does.
TEST(TwipsSurfaceScaleTest, AnOutlineCoversWhatThePainterWouldFillAtEveryPixelRatio) {
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        TwipsSurface scaled;
        scaled.resize(QSize(10, 6), ratio);
        scaled.clear(White);
        scaled.outline(15, 15, 120, 60, Red);

        QImage expected(QSize(10, 6) * ratio, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(ratio);
        expected.fill(White);
        QPainter painter(&expected);
        for (const QRect& edge :
             {QRect(QPoint(1, 1), QPoint(8, 1)), QRect(QPoint(1, 4), QPoint(8, 4)),
              QRect(QPoint(1, 1), QPoint(1, 4)), QRect(QPoint(8, 1), QPoint(8, 4))}) {
            painter.fillRect(edge, Red);
        }
        painter.end();
        EXPECT_EQ(scaled.image(), expected) << "ratio " << ratio;
    }
}

// An image blends over the surface (the program's icon has soft edges), and one of the
// surface's pixel ratio lands pixel for pixel, unscaled.
TEST(TwipsSurfaceImageTest, BlendsAnImagePixelForPixelAtEveryPixelRatio) {
    for (const qreal ratio : {1.0, 2.0}) {
        TwipsSurface surface;
        surface.resize(QSize(10, 10), ratio);
        surface.clear(White);
        QImage image(3, 1, QImage::Format_ARGB32);
        image.setPixelColor(0, 0, Red);
        image.setPixelColor(1, 0, QColor(0, 0, 0, 128));
        image.setPixelColor(2, 0, QColor(0, 0, 0, 0));
        image.setDevicePixelRatio(ratio);
        surface.drawImage(QPoint(3, 4), image);
        const QImage& device = surface.image();
        const QPoint at(qRound(3 * ratio), qRound(4 * ratio));
        EXPECT_EQ(device.pixelColor(at), Red) << ratio;
        EXPECT_EQ(device.pixelColor(at + QPoint(1, 0)), QColor(127, 127, 127)) << ratio;
        EXPECT_EQ(device.pixelColor(at + QPoint(2, 0)), White) << ratio;
        EXPECT_EQ(device.pixelColor(at - QPoint(1, 0)), White) << ratio;
    }
}

}  // namespace
