#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "CaseHost.h"
#include "controls/forms/Label.h"
#include "controls/wincase/CaseWindowBehaviour.h"
#include "tests/controls/common/TitledFrameWindowBehaviourCases.h"

namespace {

using ::testing::Combine;
using ::testing::Values;
using ::testing::ValuesIn;

class CaseWindowBehaviourTest : public CaseHostTest {
protected:
    QTimer* rollTimer() const {
        return windowCase->findChild<QTimer*>(QStringLiteral("RollTimer"));
    }

    // Counts the roll's steps, one a tick of its timer, and runs the action after the
    // given step.
    void countSteps(int at = 0, std::function<void()> action = {}) {
        QObject::connect(rollTimer(), &QTimer::timeout, [this, at, action] {
            if (++steps == at) action();
        });
    }

    // The roll under way has ended.
    bool rollEnded() {
        return handleEventsUntil([this] { return !windowCase->rolling(); });
    }

    int steps = 0;
};

struct RollRow {
    const char* name;
    double height;
    int steps;
    double rolledHeight;
};

void PrintTo(const RollRow& row, std::ostream* out) { *out << row.name; }

class RollTest : public CaseWindowBehaviourTest, public ::testing::WithParamInterface<RollRow> {};

// A click on the roll button rolls the case up to its title strip and 50 twips, one
// twip a step; the next click expands it as far again. Only the end repaints.
TEST_P(RollTest, RollsUpOneTwipAStepAndExpandsBack) {
    open();
    windowCase->setHeight(GetParam().height);
    events.names.clear();
    countSteps();

    QTest::mouseClick(windowCase->Minexit(0), Qt::LeftButton);
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_EQ(windowCase->Height(), GetParam().rolledHeight);
    EXPECT_EQ(windowCase->Minexit(0)->text(), KvoWinCase::RolledUpGlyph);
    EXPECT_EQ(events.names,
              (QStringList{QStringLiteral("TitleMinbutton"), QStringLiteral("Resize")}));

    steps = 0;
    QTest::mouseClick(windowCase->Minexit(0), Qt::LeftButton);
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_EQ(windowCase->Height(), GetParam().height);
    EXPECT_EQ(windowCase->Minexit(0)->text(), KvoWinCase::ExpandedGlyph);
    EXPECT_EQ(events.count("Resize"), 2);
    EXPECT_FALSE(windowCase->rolledUp());
}

INSTANTIATE_TEST_SUITE_P(Heights, RollTest,
                         ::testing::Values(RollRow{"Designed", 2280, 1735, 545},
                                           RollRow{"OneStep", 546, 1, 545},
                                           RollRow{"TooLowToRoll", 540, 0, 540}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CaseWindowBehaviourTest, TheRolledUpCaseShowsItsTitleStrip) {
    open();
    QTest::mouseClick(windowCase->Minexit(0), Qt::LeftButton);
    ASSERT_TRUE(rollEnded());
    EXPECT_TRUE(windowCase->rolledUp());
    EXPECT_EQ(windowCase->size(), QSize(232, 36));
    EXPECT_EQ(windowCase->surface().size(), QSize(232, 36));
    EXPECT_EQ(windowCase->surface().pixel(1, 30), QColor(0, 0, 0));
}

// Events are handled between the steps: the program's queued work runs while the case
// rolls.
TEST_F(CaseWindowBehaviourTest, TheAnimationKeepsEventsFlowing) {
    open();
    std::optional<bool> rollingThen;
    QMetaObject::invokeMethod(
        windowCase, [&] { rollingThen = windowCase->rolling(); }, Qt::QueuedConnection);
    QTest::mouseClick(windowCase->Minexit(0), Qt::LeftButton);
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(rollingThen, std::optional<bool>(true));
    EXPECT_EQ(windowCase->Height(), 545);
}

// During the animation a second roll request raises its event and starts nothing, a
// press on the title strip skips the nudge, and the close button still works.
TEST_F(CaseWindowBehaviourTest, DuringTheRollOnlyTheRollAndTheNudgeAreHeldBack) {
    open();
    std::optional<double> heightBeforePress;
    std::optional<double> heightAfterPress;
    countSteps(100, [&] {
        QTest::mouseClick(windowCase->Minexit(0), Qt::LeftButton);
        QTest::mouseDClick(windowCase->Title(), Qt::LeftButton, {}, QPoint(50, 10));
        QTest::mouseRelease(windowCase->Title(), Qt::LeftButton, {}, QPoint(50, 10));
        QTest::mouseClick(windowCase->Minexit(1), Qt::LeftButton);
        heightBeforePress = windowCase->Height();
        QTest::mousePress(windowCase->Title(), Qt::LeftButton, {}, QPoint(50, 10));
        heightAfterPress = windowCase->Height();
        QTest::mouseRelease(windowCase->Title(), Qt::LeftButton, {}, QPoint(50, 10));
    });
    QTest::mouseClick(windowCase->Minexit(0), Qt::LeftButton);
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(steps, 1735);
    EXPECT_EQ(heightBeforePress, std::optional<double>(2280 - 100));
    EXPECT_EQ(heightAfterPress, heightBeforePress);
    EXPECT_EQ(windowCase->Height(), 545);
    EXPECT_EQ(events.names,
              (QStringList{QStringLiteral("TitleMinbutton"), QStringLiteral("TitleMinbutton"),
                           QStringLiteral("TitleMinbutton"), QStringLiteral("TitleDblClick"),
                           QStringLiteral("TitleMouseUp"), QStringLiteral("TitleEndbutton"),
                           QStringLiteral("TitleMouseDown"), QStringLiteral("TitleMouseUp"),
                           QStringLiteral("TitleClick"), QStringLiteral("Resize")}));
}

// The host closes the case, or the window that holds it.
INSTANTIATE_TEST_SUITE_P(
    Case, ClosedDuringTheRollTest,
    Combine(onHost<CaseHost>(),
            Values(Closing{"TheCase", [](TitledFrameHost& h) { delete h.frame(); }, 1735, "Resize"},
                   Closing{"ItsContainer",
                           [](TitledFrameHost& h) { static_cast<CaseHost&>(h).container.reset(); },
                           1735, "Resize"})),
    RowName());

enum class Target { Title, Captions, Surface };

struct DoubleClickRow {
    const char* name;
    Target target;
    bool minButton;
    QStringList names;
    double height;
};

void PrintTo(const DoubleClickRow& row, std::ostream* out) { *out << row.name; }

class DoubleClickTest : public CaseWindowBehaviourTest,
                        public ::testing::WithParamInterface<DoubleClickRow> {};

// A double-click on the title strip or the caption toggles the roll between its two
// events, and never counts as a double-click of the surface.
TEST_P(DoubleClickTest, RaisesItsEventsInOrder) {
    open({{QStringLiteral("MinButton"), GetParam().minButton ? -1 : 0}});
    events.names.clear();
    QWidget* target = windowCase;
    if (GetParam().target == Target::Title) target = windowCase->Title();
    if (GetParam().target == Target::Captions) target = windowCase->Captions();
    QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(5, 50 % target->height()));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 50 % target->height()));
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(events.without("Resize"), GetParam().names);
    EXPECT_EQ(windowCase->Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DoubleClickTest,
    ::testing::Values(
        DoubleClickRow{"Title",
                       Target::Title,
                       true,
                       {QStringLiteral("TitleMinbutton"), QStringLiteral("TitleDblClick"),
                        QStringLiteral("TitleMouseUp")},
                       545},
        DoubleClickRow{"Captions",
                       Target::Captions,
                       true,
                       {QStringLiteral("TitleMinbutton"), QStringLiteral("TitleDblClick"),
                        QStringLiteral("TitleMouseUp")},
                       545},
        DoubleClickRow{"TitleWithoutMinButton",
                       Target::Title,
                       false,
                       {QStringLiteral("TitleMinbutton"), QStringLiteral("TitleDblClick"),
                        QStringLiteral("TitleMouseUp")},
                       2280},
        DoubleClickRow{"Surface",
                       Target::Surface,
                       true,
                       {QStringLiteral("DblClick"), QStringLiteral("MouseUp")},
                       2280}),
    [](const auto& row) { return std::string(row.param.name); });

struct MinimumRow {
    double width;
    double height;
    double releasedWidth;
    double releasedHeight;
};

void PrintTo(const MinimumRow& row, std::ostream* out) { *out << row.width << " x " << row.height; }

class MouseUpMinimumTest : public CaseWindowBehaviourTest,
                           public ::testing::WithParamInterface<MinimumRow> {};

// Any release on the surface, resize or not, lifts a side under 2000 twips to 2050.
TEST_P(MouseUpMinimumTest, LiftsASideUnderTwoThousandTwips) {
    open();
    windowCase->setWidth(GetParam().width);
    windowCase->setHeight(GetParam().height);
    events.names.clear();
    QTest::mouseClick(windowCase, Qt::LeftButton, {}, QPoint(50, 60));
    EXPECT_EQ(windowCase->Width(), GetParam().releasedWidth);
    EXPECT_EQ(windowCase->Height(), GetParam().releasedHeight);
    EXPECT_EQ(events.without("Resize"),
              (QStringList{QStringLiteral("MouseDown"), QStringLiteral("MouseUp"),
                           QStringLiteral("Click")}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MouseUpMinimumTest,
                         ::testing::Values(MinimumRow{1500, 3000, 2050, 3000},
                                           MinimumRow{2000, 3000, 2000, 3000},
                                           MinimumRow{3000, 1999, 3000, 2050},
                                           MinimumRow{1200, 1200, 2050, 2050}));

struct CornerDrag {
    const char* name;
    QPoint moveTo;
    double width;
    double height;
};

void PrintTo(const CornerDrag& row, std::ostream* out) { *out << row.name; }

class CornerResizeTest : public CaseWindowBehaviourTest,
                         public ::testing::WithParamInterface<CornerDrag> {};

// Pressed under the sizing arrow, the case's corner follows the mouse, also beyond the
// case; the release applies the minimum.
TEST_P(CornerResizeTest, TheCornerFollowsTheMouse) {
    open();
    const QPoint corner(229, 149);
    hover(windowCase, corner);
    ASSERT_EQ(windowCase->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(windowCase, Qt::LeftButton, {}, corner);
    EXPECT_TRUE(windowCase->behaviour().sizing());
    QTest::mouseMove(windowCase, GetParam().moveTo);
    QTest::mouseRelease(windowCase, Qt::LeftButton, {}, GetParam().moveTo);
    EXPECT_FALSE(windowCase->behaviour().sizing());
    EXPECT_EQ(windowCase->Width(), GetParam().width);
    EXPECT_EQ(windowCase->Height(), GetParam().height);
    EXPECT_EQ(windowCase->pos(), QPoint(30, 20));
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CornerResizeTest,
    ::testing::Values(CornerDrag{"Larger", QPoint(300, 250), 4500, 3750},
                      CornerDrag{"BelowTheMinimum", QPoint(100, 80), 2050, 2050},
                      CornerDrag{"LeftOfTheCaseKeepsTheWidth", QPoint(-10, 180), 3480, 2700}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CaseWindowBehaviourTest, WithoutTheSizingArrowAPressStartsNoResize) {
    open();
    QTest::mousePress(windowCase, Qt::LeftButton, {}, QPoint(229, 149));
    EXPECT_FALSE(windowCase->behaviour().sizing());
    QTest::mouseMove(windowCase, QPoint(300, 250));
    QTest::mouseRelease(windowCase, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(windowCase->size(), QSize(232, 152));
}

struct ArrowRow {
    const char* name;
    bool changeSize;
    bool rolledUp;
    Qt::CursorShape shape;
};

void PrintTo(const ArrowRow& row, std::ostream* out) { *out << row.name; }

class SizingArrowTest : public CaseWindowBehaviourTest,
                        public ::testing::WithParamInterface<ArrowRow> {};

// The arrow shows in the corner only while resizing is allowed and the case is expanded.
TEST_P(SizingArrowTest, ShowsInTheCornerZone) {
    open();
    windowCase->setChangeSize(GetParam().changeSize);
    if (GetParam().rolledUp) QTest::mouseClick(windowCase->Minexit(0), Qt::LeftButton);
    ASSERT_TRUE(rollEnded());
    const QPoint corner(229, windowCase->height() - 2);
    hover(windowCase, corner);
    EXPECT_EQ(windowCase->cursor().shape(), GetParam().shape);
    hover(windowCase, QPoint(100, corner.y()));
    EXPECT_EQ(windowCase->cursor().shape(), Qt::ArrowCursor);
}

INSTANTIATE_TEST_SUITE_P(States, SizingArrowTest,
                         ::testing::Values(ArrowRow{"Expanded", true, false, Qt::SizeFDiagCursor},
                                           ArrowRow{"RolledUp", true, true, Qt::ArrowCursor},
                                           ArrowRow{"ChangeSizeFalse", false, false,
                                                    Qt::ArrowCursor}),
                         [](const auto& row) { return std::string(row.param.name); });

// The corner test reads the position as the host's MouseMove handler left it.
TEST_F(CaseWindowBehaviourTest, TheHostsMouseMoveHandlerDecidesTheCornerTest) {
    open();
    QObject::connect(windowCase, &KvoWinCase::MouseMove,
                     [](std::int16_t&, std::int16_t&, float& x, float& y) {
                         x = 3450;
                         y = 2250;
                     });
    hover(windowCase, QPoint(100, 100));
    EXPECT_EQ(windowCase->cursor().shape(), Qt::SizeFDiagCursor);
}

struct TitleDrag {
    const char* name;
    bool moveTo;
    QPoint position;
};

void PrintTo(const TitleDrag& row, std::ostream* out) { *out << row.name; }

class TitleDragTest : public CaseWindowBehaviourTest,
                      public ::testing::WithParamInterface<TitleDrag> {};

// The case moves inside its container; a press nudges its height and back either way,
// which repaints it twice.
TEST_P(TitleDragTest, MovesTheCaseWithTheMouseWhenAllowed) {
    open();
    windowCase->setMoveTo(GetParam().moveTo);
    QWidget* title = windowCase->Title();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(events.names, (QStringList{QStringLiteral("Resize"), QStringLiteral("Resize"),
                                         QStringLiteral("TitleMouseDown")}));
    QTest::mouseMove(title, QPoint(80, 30));
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(80, 30));
    EXPECT_EQ(windowCase->pos(), GetParam().position);
    EXPECT_EQ(windowCase->Height(), 2280);
    EXPECT_EQ(windowCase->parentWidget(), container.get());
}

INSTANTIATE_TEST_SUITE_P(Drags, TitleDragTest,
                         ::testing::Values(TitleDrag{"Allowed", true, {60, 40}},
                                           TitleDrag{"NotAllowed", false, {30, 20}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CaseWindowBehaviourTest, MouseEventsCarryTheirArgumentsAndTheCaptionFixedOnes) {
    open();
    windowCase->setMoveTo(false);
    QTest::mouseClick(windowCase, Qt::RightButton, Qt::ShiftModifier, QPoint(100, 120));
    QTest::mouseClick(windowCase->Title(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseClick(windowCase->Captions(), Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_EQ(events.without("Resize"),
              (QStringList{QStringLiteral("MouseDown"), QStringLiteral("MouseUp"),
                           QStringLiteral("TitleMouseDown"), QStringLiteral("TitleMouseUp"),
                           QStringLiteral("TitleClick"), QStringLiteral("TitleMouseDown"),
                           QStringLiteral("TitleMouseUp")}));
    ASSERT_EQ(events.arguments.size(), 6u);
    const auto expect = [&](std::size_t index, RaisedMouse raised) {
        const RaisedMouse& got = events.arguments[index];
        EXPECT_EQ(got.button, raised.button) << "event " << index;
        EXPECT_EQ(got.shift, raised.shift) << "event " << index;
        EXPECT_EQ(got.x, raised.x) << "event " << index;
        EXPECT_EQ(got.y, raised.y) << "event " << index;
    };
    expect(0, {2, 1, 1500, 1800});
    expect(2, {1, 0, 300, 150});
    expect(4, {1, 0, 0, 0});
    expect(5, {1, 0, 0, 0});
}

TEST_F(CaseWindowBehaviourTest, TheTitleButtonUnderTheMouseIsBold) {
    open();
    const int regularWidth = windowCase->Minexit(1)->width();
    hover(windowCase->Minexit(1), QPoint(2, 2));
    EXPECT_TRUE(windowCase->Minexit(1)->font().bold());
    EXPECT_FALSE(windowCase->Minexit(0)->font().bold());
    EXPECT_GE(windowCase->Minexit(1)->width(), regularWidth);
    hover(windowCase->Minexit(0), QPoint(2, 2));
    EXPECT_TRUE(windowCase->Minexit(0)->font().bold());
    EXPECT_FALSE(windowCase->Minexit(1)->font().bold());
    hover(windowCase->Captions(), QPoint(2, 2));
    EXPECT_FALSE(windowCase->Minexit(0)->font().bold());
    hover(windowCase->Minexit(0), QPoint(2, 2));
    hover(windowCase, QPoint(100, 100));
    EXPECT_FALSE(windowCase->Minexit(0)->font().bold());
    EXPECT_EQ(events.names,
              (QStringList{QStringLiteral("TitleMouseMove"), QStringLiteral("MouseMove")}));
}

TEST_F(CaseWindowBehaviourTest, TheCloseButtonOnlyRaisesTitleEndbutton) {
    open();
    QTest::mouseClick(windowCase->Minexit(1), Qt::LeftButton);
    QTest::mouseDClick(windowCase->Minexit(1), Qt::LeftButton);
    QTest::mouseRelease(windowCase->Minexit(1), Qt::LeftButton);
    EXPECT_EQ(events.names, QStringList{QStringLiteral("TitleEndbutton")});
    EXPECT_TRUE(windowCase->isVisible());
    EXPECT_EQ(windowCase->parentWidget(), container.get());
}

// Container (100, 100) to (700, 500) and a case of 3000 x 1500 twips.
TEST_F(CaseWindowBehaviourTest, PopOutFloatsTheCaseOverItsDisabledContainerUntilPutBack) {
    open({}, QSize(200, 100));
    windowCase->setBytopwin(true);
    EXPECT_TRUE(windowCase->isWindow());
    EXPECT_EQ(windowCase->pos(), QPoint(300, 250));
    EXPECT_TRUE(windowCase->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(windowCase->windowType(), Qt::Tool);
    EXPECT_FALSE(container->isEnabled());
    EXPECT_TRUE(windowCase->isEnabled());
    EXPECT_EQ(windowCase->ParentWindow(), container.get());
    QCoreApplication::processEvents();
    EXPECT_TRUE(windowCase->isVisible());

    // A second write finds no container of the case's own and keeps the one it left.
    windowCase->setBytopwin(true);
    EXPECT_EQ(windowCase->ParentWindow(), container.get());

    windowCase->setBytopwin(false);
    EXPECT_EQ(windowCase->parentWidget(), container.get());
    EXPECT_TRUE(container->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_FALSE(windowCase->isVisible());
    EXPECT_EQ(windowCase->ParentWindow(), container.get());
}

TEST_F(CaseWindowBehaviourTest, PutBackOnACaseThatNeverPoppedOutDoesNothing) {
    open();
    windowCase->setBytopwin(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(windowCase->parentWidget(), container.get());
    EXPECT_TRUE(windowCase->isVisible());
    EXPECT_TRUE(container->isEnabled());
    EXPECT_FALSE(windowCase->Bytopwin());
}

// A hidden case placed in a shown window pops out while its stored state is read, and
// shows itself.
TEST_F(CaseWindowBehaviourTest, LoadingBytopwinTruePopsTheCaseOut) {
    container = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    container->setGeometry(100, 100, 600, 400);
    windowCase = new KvoWinCase(container.get());
    windowCase->setGeometry(30, 20, 200, 100);
    windowCase->hide();
    container->show();
    windowCase->readProperties(
        PropertyBag({{QStringLiteral("bytopwin"), -1}, {QStringLiteral("MoveTo"), 0}}));
    EXPECT_TRUE(windowCase->Bytopwin());
    EXPECT_FALSE(windowCase->MoveTo());
    EXPECT_TRUE(windowCase->isWindow());
    EXPECT_FALSE(container->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(windowCase->isVisible());
    EXPECT_EQ(windowCase->pos(), QPoint(300, 250));

    PropertyBag saved;
    windowCase->writeProperties(saved);
    EXPECT_EQ(saved.readBool(QStringLiteral("Bytopwin"), false), true);
}

// The sizing arrow's corner and both title buttons.
const InputPlaces CaseInputs{
    .corner = {229, 149}, .dragTo = {300, 250}, .hovered = 1, .clicked = {0, 1}};

INSTANTIATE_TEST_SUITE_P(Case, DisabledFrameTest,
                         Combine(onHost<CaseHost>(), ValuesIn(mouseInputs(CaseInputs))), RowName());

}  // namespace
