#include "tests/controls/common/TitledFrameWindowBehaviourCases.h"

#include <QApplication>
#include <QPointer>
#include <QRubberBand>
#include <QTest>
#include <QTimer>

std::vector<QRect> shownRubberBands() {
    std::vector<QRect> bands;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QRubberBand*>(widget) && widget->isVisible()) {
            bands.push_back(widget->geometry());
        }
    }
    return bands;
}

std::vector<MouseInput> mouseInputs(const InputPlaces& places) {
    return {
        {"CornerResize",
         [places](TitledFrameHost& host) {
             QWidget* frame = host.frame();
             hover(frame, places.corner);
             QTest::mousePress(frame, Qt::LeftButton, {}, places.corner);
             QTest::mouseMove(frame, places.dragTo);
             QTest::mouseRelease(frame, Qt::LeftButton, {}, places.dragTo);
         }},
        {"TitleDoubleClick",
         [](TitledFrameHost& host) {
             QTest::mouseDClick(host.titleArea(), Qt::LeftButton, {}, QPoint(50, 10));
         }},
        {"TitleDrag",
         [](TitledFrameHost& host) {
             QTest::mousePress(host.titleArea(), Qt::LeftButton, {}, QPoint(50, 10));
             QTest::mouseMove(host.titleArea(), QPoint(80, 30));
             QTest::mouseRelease(host.titleArea(), Qt::LeftButton, {}, QPoint(80, 30));
         }},
        {"GlyphHover",
         [places](TitledFrameHost& host) { hover(host.glyph(places.hovered), QPoint(2, 2)); }},
        {"GlyphClicks",
         [places](TitledFrameHost& host) {
             for (const int index : places.clicked) {
                 QTest::mouseClick(host.glyph(index), Qt::LeftButton);
             }
         }},
        {"SurfaceClicks",
         [](TitledFrameHost& host) {
             QTest::mouseClick(host.frame(), Qt::LeftButton, {}, QPoint(100, 120));
             QTest::mouseDClick(host.frame(), Qt::LeftButton, {}, QPoint(100, 120));
         }},
    };
}

// A disabled frame takes no mouse input, as a disabled button takes none: it and its
// window stay where and as they are, no glyph turns bold and no event is raised.
TEST_P(DisabledFrameTest, TakesNoMouseInput) {
    host->open();
    host->frame()->setEnabled(false);
    row().act(*host);
    EXPECT_EQ(host->sized()->geometry(), host->opened());
    EXPECT_TRUE(shownRubberBands().empty());
    EXPECT_EQ(host->frame()->cursor().shape(), Qt::ArrowCursor);
    for (int index = 0; index < host->glyphCount(); ++index) {
        EXPECT_FALSE(host->glyph(index)->font().bold()) << "glyph " << index;
    }
    EXPECT_EQ(host->glyph(host->rollGlyph())->text(), host->unrolledGlyph());
    EXPECT_TRUE(host->events.names.isEmpty())
        << host->events.names.join(QLatin1Char(' ')).toStdString();
}

// A host may close the frame, or the window that holds it, from a handler that runs
// during the roll; the roll's timer goes with the frame, so no step comes after.
TEST_P(ClosedDuringTheRollTest, EndsTheRollWithTheFrame) {
    host->open();
    const QPointer<TitledFrame> frame = host->frame();
    const QPointer<QTimer> timer = frame->findChild<QTimer*>(QStringLiteral("RollTimer"));
    int steps = 0;
    QObject::connect(timer, &QTimer::timeout, [this, &steps] {
        if (++steps != 10) return;
        QMetaObject::invokeMethod(
            qApp, [this] { row().close(*host); }, Qt::QueuedConnection);
    });
    QTest::mouseClick(host->glyph(host->rollGlyph()), Qt::LeftButton);
    ASSERT_TRUE(handleEventsUntil([&] { return frame.isNull(); }));
    EXPECT_TRUE(timer.isNull());
    EXPECT_LT(steps, row().wholeRollSteps);
    EXPECT_EQ(host->events.count(row().rollEndEvent), 0);
}
