#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>

#include "platform/ImagePixels.h"

namespace {

QImage noise(QSize size, QImage::Format format, quint32 seed) {
    QImage image(size, format);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = format == QImage::Format_RGB32 ? 255 : random.bounded(256);
            // Fully clear and fully opaque pixels are as common in glyphs as the edges.
            const int edge = random.bounded(3) == 0 ? 0 : random.bounded(2) == 0 ? 255 : alpha;
            image.setPixelColor(
                x, y, QColor(random.bounded(256), random.bounded(256), random.bounded(256), edge));
        }
    }
    return image;
}

// The hand-written blend must give exactly what a painter gives, or characters drawn
// one way and erased another would leave traces.
TEST(ImagePixelsTest, BlendOverMatchesAPainterExactly) {
    const QImage source = noise({23, 17}, QImage::Format_ARGB32_Premultiplied, 1);
    const QImage ground = noise({40, 30}, QImage::Format_RGB32, 2);
    struct Case {
        QPoint topLeft;
        QRect clip;
    };
    const Case cases[] = {
        {{5, 4}, {0, 0, 40, 30}},    // inside
        {{-6, -3}, {0, 0, 40, 30}},  // over the top-left edge
        {{30, 20}, {0, 0, 40, 30}},  // over the bottom-right edge
        {{5, 4}, {10, 8, 9, 6}},     // clipped to a part
        {{5, 4}, {30, 0, 10, 30}},   // clip beside the image: nothing
    };
    for (const Case& each : cases) {
        QImage expected = ground;
        {
            QPainter painter(&expected);
            painter.setClipRect(each.clip);
            painter.drawImage(each.topLeft, source);
        }
        QImage actual = ground;
        blendOver(source, actual, each.topLeft, each.clip);
        EXPECT_EQ(actual, expected) << "at " << each.topLeft.x() << "," << each.topLeft.y();
    }
}

TEST(ImagePixelsTest, CopyPixelsCopiesOnlyTheAreaInsideBothImages) {
    const QImage from = noise({20, 10}, QImage::Format_RGB32, 3);
    QImage to(20, 10, QImage::Format_RGB32);
    to.fill(Qt::black);
    copyPixels(from, to, QRect(15, 5, 10, 10));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 15 && y >= 5;
            EXPECT_EQ(to.pixel(x, y), inside ? from.pixel(x, y) : QColor(Qt::black).rgb())
                << x << "," << y;
        }
    }
}

}  // namespace
