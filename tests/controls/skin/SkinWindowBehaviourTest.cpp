#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <optional>

#include "SkinHost.h"
#include "controls/forms/Label.h"
#include "tests/controls/common/TitledFrameWindowBehaviourCases.h"

namespace {

using ::testing::Combine;
using ::testing::Values;
using ::testing::ValuesIn;

constexpr QPoint CornerPress(295, 195);

// Queues a left click on a widget, to be handled at the next pass of event processing.
void postClick(QWidget* widget) {
    const QPointF centre = widget->rect().center();
    const QPointF global = widget->mapToGlobal(centre);
    QCoreApplication::postEvent(
        widget, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier));
}

QRect maximizedScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int taskbar = screen->geometry().height() - screen->availableGeometry().height();
    return {0, 0, screen->geometry().width() + 5, screen->geometry().height() - taskbar};
}

class SkinWindowBehaviourTest : public SkinHostTest {
protected:
    // The roll under way has ended.
    bool rollEnded() {
        return handleEventsUntil([this] { return !skin->rolling(); });
    }
};

struct CornerDrag {
    const char* name;
    std::optional<QPoint> moveTo;
    QSize size;
};

void PrintTo(const CornerDrag& row, std::ostream* out) { *out << row.name; }

class CornerResizeTest : public SkinHostTest, public ::testing::WithParamInterface<CornerDrag> {};

// The window keeps its size while the rubber band follows the mouse, and takes the
// band's size, at least 200 x 180 pixels, on release.
TEST_P(CornerResizeTest, SizesTheWindowToTheRubberBandOnRelease) {
    open();
    QTest::mousePress(skin, Qt::LeftButton, {}, CornerPress);
    if (GetParam().moveTo) {
        QTest::mouseMove(skin, *GetParam().moveTo);
        EXPECT_EQ(host->size(), QSize(300, 200));
        EXPECT_EQ(shownRubberBands(), std::vector<QRect>{QRect(QPoint(100, 100), GetParam().size)});
    }
    QTest::mouseRelease(skin, Qt::LeftButton, {}, GetParam().moveTo.value_or(CornerPress));
    EXPECT_EQ(host->geometry(), QRect(QPoint(100, 100), GetParam().size));
    EXPECT_EQ(skin->size(), GetParam().size);
    EXPECT_TRUE(shownRubberBands().empty());
    // The release repaints the resized skin before it raises MouseUp.
    EXPECT_GE(events.count("Resize"), 1);
    EXPECT_LT(events.names.lastIndexOf(QStringLiteral("Resize")),
              events.names.indexOf(QStringLiteral("MouseUp")));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CornerResizeTest,
    ::testing::Values(CornerDrag{"PressAndReleaseWithoutMove", std::nullopt, {300, 200}},
                      CornerDrag{"BarelyMovedTakesTheMouseAsCorner", QPoint(296, 196), {296, 196}},
                      CornerDrag{"Larger", QPoint(420, 330), {420, 330}},
                      CornerDrag{"BelowTheMinimum", QPoint(50, 40), {200, 180}},
                      CornerDrag{"NarrowerThanTheMinimum", QPoint(120, 250), {200, 250}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SkinWindowBehaviourTest, TheCornerZoneCountsOnlyWhileResizingIsAllowed) {
    open();
    hover(skin, CornerPress);
    EXPECT_EQ(skin->cursor().shape(), Qt::SizeFDiagCursor);
    hover(skin, QPoint(150, 100));
    EXPECT_EQ(skin->cursor().shape(), Qt::ArrowCursor);

    skin->setChangeSize(false);
    hover(skin, CornerPress);
    EXPECT_EQ(skin->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(skin, Qt::LeftButton, {}, CornerPress);
    QTest::mouseMove(skin, QPoint(420, 330));
    QTest::mouseRelease(skin, Qt::LeftButton, {}, QPoint(420, 330));
    EXPECT_EQ(host->geometry(), QRect(100, 100, 300, 200));
}

struct TitleDrag {
    const char* name;
    bool moveTo;
    QPoint position;
};

void PrintTo(const TitleDrag& row, std::ostream* out) { *out << row.name; }

class TitleDragTest : public SkinHostTest, public ::testing::WithParamInterface<TitleDrag> {};

// Without a window manager the system move is refused, and the window follows the mouse.
TEST_P(TitleDragTest, MovesTheWindowWithTheMouseWhenAllowed) {
    open();
    skin->setMoveTo(GetParam().moveTo);
    QWidget* title = skin->TitleBar();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseMove(title, QPoint(80, 30));
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(80, 30));
    EXPECT_EQ(host->pos(), GetParam().position);
    EXPECT_EQ(events.names,
              (QStringList{QStringLiteral("TitleMouseDown"), QStringLiteral("TitleMouseMove"),
                           QStringLiteral("TitleMouseUp"), QStringLiteral("TitleClick")}));
}

INSTANTIATE_TEST_SUITE_P(Drags, TitleDragTest,
                         ::testing::Values(TitleDrag{"Allowed", true, {130, 120}},
                                           TitleDrag{"NotAllowed", false, {100, 100}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Once the move starts, the window keeps the point of it that was pressed: a drag in
// one-pixel steps moves it by the whole distance, the steps under the drag distance
// included.
TEST_F(SkinWindowBehaviourTest, ATitleDragInOnePixelStepsMovesTheWindowTheWholeWay) {
    open();
    QWidget* title = skin->TitleBar();
    const QPoint grip = title->mapToGlobal(QPoint(120, 12));
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(120, 12));
    for (int step = 1; step <= 100; ++step) {
        const QPoint global = grip + QPoint(step, step * 80 / 100);
        QMouseEvent move(QEvent::MouseMove, title->mapFromGlobal(global), global, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &move);
    }
    EXPECT_EQ(host->pos(), QPoint(200, 180));
}

TEST_F(SkinWindowBehaviourTest, TitleDoubleClickMaximisesAndRestores) {
    open();
    QTest::mouseDClick(skin->TitleBar(), Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(host->geometry(), maximizedScreen());
    EXPECT_EQ(skin->size(), maximizedScreen().size());
    EXPECT_EQ(events.count("TitleDblClick"), 1);

    // Maximised, the window neither drags nor resizes from its corner.
    QTest::mousePress(skin->TitleBar(), Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseMove(skin->TitleBar(), QPoint(80, 30));
    QTest::mouseRelease(skin->TitleBar(), Qt::LeftButton, {}, QPoint(80, 30));
    const QPoint corner = skin->rect().bottomRight() - QPoint(2, 2);
    QTest::mousePress(skin, Qt::LeftButton, {}, corner);
    QTest::mouseMove(skin, QPoint(300, 300));
    QTest::mouseRelease(skin, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(host->geometry(), maximizedScreen());

    QTest::mouseDClick(skin->TitleBar(), Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(host->geometry(), QRect(100, 100, 300, 200));
    EXPECT_EQ(skin->size(), QSize(300, 200));
    EXPECT_EQ(events.count("TitleDblClick"), 2);
}

TEST_F(SkinWindowBehaviourTest, TitleDoubleClickDoesNothingWithoutChangeSize) {
    open();
    skin->setChangeSize(false);
    QTest::mouseDClick(skin->TitleBar(), Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(host->geometry(), QRect(100, 100, 300, 200));
    EXPECT_TRUE(events.names.isEmpty());
}

// 200 pixels are 3000 twips: 2475 one-twip steps leave the title bar and 30 twips.
TEST_F(SkinWindowBehaviourTest, RollsUpToTheTitleBarAndATitleDoubleClickRollsDown) {
    open();
    QTest::mouseClick(skin->SysButton(1), Qt::LeftButton);
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(host->geometry(), QRect(100, 100, 300, 35));
    EXPECT_EQ(skin->size(), QSize(300, 200));
    EXPECT_EQ(skin->SysButton(1)->text(), KvoSkin::RollDownGlyph);
    EXPECT_EQ(events.names, QStringList{QStringLiteral("TitleRebutton")});

    QTest::mouseDClick(skin->TitleBar(), Qt::LeftButton, {}, QPoint(50, 10));
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(host->geometry(), QRect(100, 100, 300, 200));
    EXPECT_EQ(skin->SysButton(1)->text(), KvoSkin::RollUpGlyph);
    EXPECT_EQ(events.count("TitleRebutton"), 2);
    EXPECT_EQ(events.count("TitleDblClick"), 0);
}

// Events keep flowing during the animation: a second roll click is ignored, a repaint
// draws nothing, and the close glyph still works.
TEST_F(SkinWindowBehaviourTest, DuringTheRollOnlyTheRollItselfIsHeldBack) {
    open();
    int ends = 0;
    skin->setProgramEnd([&ends] { ++ends; });
    const QImage before = skin->surface().image();
    QTest::mouseClick(skin->SysButton(1), Qt::LeftButton);
    postClick(skin->SysButton(1));
    QMetaObject::invokeMethod(
        skin, [this] { skin->setBackColor(255); }, Qt::QueuedConnection);
    postClick(skin->SysButton(0));

    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(events.names,
              (QStringList{QStringLiteral("TitleEndbutton"), QStringLiteral("TitleRebutton")}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(skin->surface().image(), before);
    EXPECT_EQ(host->height(), 35);
    EXPECT_EQ(skin->SysButton(1)->text(), KvoSkin::RollDownGlyph);
}

TEST_F(SkinWindowBehaviourTest, TheGlyphUnderTheMouseIsBold) {
    open();
    hover(skin->SysButton(2), QPoint(2, 2));
    EXPECT_TRUE(skin->SysButton(2)->font().bold());
    EXPECT_FALSE(skin->SysButton(0)->font().bold());
    hover(skin->SysButton(0), QPoint(2, 2));
    EXPECT_TRUE(skin->SysButton(0)->font().bold());
    EXPECT_FALSE(skin->SysButton(2)->font().bold());
    hover(skin->TitleBar(), QPoint(50, 10));
    for (int index = 0; index < 3; ++index) EXPECT_FALSE(skin->SysButton(index)->font().bold());
    EXPECT_EQ(events.names, QStringList{QStringLiteral("TitleMouseMove")});
}

struct CloseRow {
    bool cancel;          // the property
    bool handlerCancels;  // what the handler sets in its argument
    int ends;
};

class CloseGlyphTest : public SkinHostTest, public ::testing::WithParamInterface<CloseRow> {};

// The handler of TitleEndbutton runs first; then the program ends unless Cancel is True,
// as the property or as the handler's answer.
TEST_P(CloseGlyphTest, RaisesTitleEndbuttonThenEndsUnlessCancelled) {
    open();
    skin->setCancel(GetParam().cancel);
    QStringList order;
    const bool handlerCancels = GetParam().handlerCancels;
    QObject::connect(skin, &KvoSkin::TitleEndbutton, [&order, handlerCancels](bool& cancel) {
        order << (cancel ? QStringLiteral("handler with True") : QStringLiteral("handler"));
        cancel = handlerCancels;
    });
    skin->setProgramEnd([&order] { order << QStringLiteral("end"); });
    QTest::mouseClick(skin->SysButton(0), Qt::LeftButton);
    QStringList expected{QStringLiteral("handler")};
    if (GetParam().ends) expected << QStringLiteral("end");
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(host->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cancel, CloseGlyphTest,
                         ::testing::Values(CloseRow{false, false, 1}, CloseRow{true, false, 0},
                                           CloseRow{false, true, 0}));

TEST_F(SkinWindowBehaviourTest, MinimiseGlyphMinimisesTheWindow) {
    open();
    QTest::mouseClick(skin->SysButton(2), Qt::LeftButton);
    EXPECT_TRUE(host->isMinimized());
    EXPECT_EQ(events.names, QStringList{QStringLiteral("TitleMinbutton")});
}

TEST_F(SkinWindowBehaviourTest, MouseEventsOfTheSurfaceAndTheTitleBarInOrder) {
    open();
    QTest::mouseClick(skin, Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 120));
    QTest::mouseDClick(skin, Qt::LeftButton, {}, QPoint(100, 120));
    QTest::mouseRelease(skin, Qt::LeftButton, {}, QPoint(100, 120));
    QTest::mouseClick(skin, Qt::RightButton, {}, QPoint(10, 60));
    EXPECT_EQ(events.names, (QStringList{QStringLiteral("MouseDown"), QStringLiteral("MouseUp"),
                                         QStringLiteral("Click"), QStringLiteral("DblClick"),
                                         QStringLiteral("MouseUp"), QStringLiteral("MouseDown"),
                                         QStringLiteral("MouseUp")}));
    const RaisedMouse& down = events.arguments.front();
    EXPECT_EQ(down.button, 1);
    EXPECT_EQ(down.shift, 1);
    EXPECT_EQ(down.x, 1500.0f);
    EXPECT_EQ(down.y, 1800.0f);
    EXPECT_EQ(events.arguments.back().button, 2);

    events.names.clear();
    skin->setMoveTo(false);
    QTest::mouseClick(skin->TitleBar(), Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseClick(skin->Captions(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(skin->Captions(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(events.names,
              (QStringList{QStringLiteral("TitleMouseDown"), QStringLiteral("TitleMouseUp"),
                           QStringLiteral("TitleClick"), QStringLiteral("TitleMouseDown")}));
}

// The glyphs clicked are the roll and the minimise.
const InputPlaces SkinInputs{
    .corner = CornerPress, .dragTo = {420, 330}, .hovered = 2, .clicked = {1, 2}};

INSTANTIATE_TEST_SUITE_P(Skin, DisabledFrameTest,
                         Combine(onHost<SkinHost>(), ValuesIn(mouseInputs(SkinInputs))), RowName());

// 200 pixels are 3000 twips: a whole roll takes 2475 one-twip steps.
INSTANTIATE_TEST_SUITE_P(Skin, ClosedDuringTheRollTest,
                         Combine(onHost<SkinHost>(),
                                 Values(Closing{"TheWindow",
                                                [](TitledFrameHost& h) {
                                                    static_cast<SkinHost&>(h).host.reset();
                                                },
                                                2475, "TitleRebutton"})),
                         RowName());

}  // namespace
