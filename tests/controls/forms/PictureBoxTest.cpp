#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <utility>

#include "controls/forms/PictureBox.h"
#include "tests/support/Printers.h"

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

// A time of 100 hours or more has a digit more than a box laid out for the time has room
// for: a box that shrinks prints it smaller, whole, and any text that fits as it is.
TEST_F(PictureBoxTest, AShrinkingBoxPrintsATextTooWideForItWhole) {
    QFont large = box.printFont();
    large.setPixelSize(40);
    for (PictureBox* each : {&box, &reference}) each->setPrintFont(large);
    box.setShrinksToFit(true);

    box.print(QStringLiteral("00:00"));
    reference.print(QStringLiteral("00:00"));
    EXPECT_EQ(box.image(), reference.image());

    const QString tooWide = QStringLiteral("123:59:59.999");
    box.clearAndPrint(tooWide);
    reference.clearAndPrint(tooWide);
    ASSERT_GT(reference.printedArea().right(), reference.width());
    EXPECT_TRUE(QRectF(box.rect()).contains(box.printedArea()))
        << ::testing::PrintToString(box.printedArea());
}

// Collects what a widget paints.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region |= static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// Only the places of changed characters are painted again, yet every pixel that
// changed is among them (also where a character went away), and painting shows exactly
// the box's image; whether the box is cleared and printed in two steps or in one.
TEST_F(PictureBoxTest, RepaintsEveryChangedPixelAndNotTheUnchangedCharacters) {
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    struct Change {
        QString from;
        QString to;
        bool inOneStep;
    };
    const Change changes[] = {
        {QStringLiteral("00:00:00.999"), QStringLiteral("00:00:01.000"), false},
        {QStringLiteral("00:00:01.000"), QStringLiteral("00:00:01."), false},
        {QStringLiteral("00:00:00.999"), QStringLiteral("00:00:01.000"), true},
        {QStringLiteral("00:00:01.000"), QStringLiteral("00:00:01."), true},
    };
    for (const auto& [from, to, inOneStep] : changes) {
        const std::string name = to.toStdString() + (inOneStep ? " in one step" : " in two");
        // A change to `from` is painted first, so that its paint is not taken for one of
        // the change under test; printing what is shown already changes nothing.
        {
            const QImage shown = box.image();
            PaintedRegion fromPainted(&box);
            box.clearAndPrint(from);
            if (box.image() != shown) {
                ASSERT_TRUE(
                    QTest::qWaitFor([&fromPainted] { return !fromPainted.region.isEmpty(); }, 2000))
                    << name << ": " << from.toStdString() << " was not painted";
            }
        }
        const QImage before = box.image();

        PaintedRegion painted(&box);
        if (inOneStep) {
            box.clearAndPrint(to);
        } else {
            box.clear();
            box.print(to);
        }
        ASSERT_TRUE(QTest::qWaitFor([&painted] { return !painted.region.isEmpty(); }, 2000))
            << name << " was not repainted";
        const QImage after = box.image();

        ASSERT_NE(before, after) << name;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ASSERT_TRUE(painted.region.contains(QPoint(x, y)))
                        << name << " at " << x << "," << y;
                }
            }
        }
        // The leading "00:00:0" stayed as it was.
        EXPECT_LT(painted.region.boundingRect().width(), box.width() / 2) << name;
        EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), after) << name;
    }
}

}  // namespace
