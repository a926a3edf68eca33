#include <QAccessible>
#include <QTest>
#include <functional>

#include "SkinHost.h"
#include "tests/support/AccessibleChecks.h"

namespace {

const QString PressName = QAccessibleActionInterface::pressAction();

class KvoSkinAccessibleTest : public SkinHostTest {
protected:
    // The program installs the factory of its controls' interfaces at start-up.
    static void SetUpTestSuite() { QAccessible::installFactory(&accessibleTitleGlyph); }
    static void TearDownTestSuite() { QAccessible::removeFactory(&accessibleTitleGlyph); }

    void open(const QVariantMap& stored = {}) {
        SkinHostTest::open(stored);
        skin->setProgramEnd([this] { events.names << QStringLiteral("end"); });
    }

    QAccessibleInterface* glyph(int index) const {
        return QAccessible::queryAccessibleInterface(skin->SysButton(index));
    }
    void press(int index) const { glyph(index)->actionInterface()->doAction(PressName); }
    bool rollEnded() const {
        return handleEventsUntil([this] { return !skin->rolling(); });
    }
};

enum class Way { Click, Press };

struct GlyphRow {
    int index;
    const char* name;
    QStringList raised;
    // What the click does to the window.
    std::function<bool(const QWidget&)> done;
};

void PrintTo(const GlyphRow& row, std::ostream* out) { *out << row.index; }

class SkinGlyphTest : public KvoSkinAccessibleTest,
                      public ::testing::WithParamInterface<std::tuple<GlyphRow, Way>> {};

// Each glyph is a push button named for what it does, and a screen reader's press does
// what a click does: the close raises TitleEndbutton and ends the program, the roll rolls
// the window up, the minimise minimises it.
TEST_P(SkinGlyphTest, IsAPushButtonThatDoesWhatItsClickDoes) {
    const auto& [row, way] = GetParam();
    open();
    expectPressablePushButton(glyph(row.index), QString::fromUtf8(row.name));

    if (way == Way::Click) {
        QTest::mouseClick(skin->SysButton(row.index), Qt::LeftButton);
    } else {
        press(row.index);
    }
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(events.names, row.raised);
    EXPECT_TRUE(row.done(*host));
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, SkinGlyphTest,
    ::testing::Combine(
        ::testing::Values(
            GlyphRow{0,
                     "关闭",
                     {"TitleEndbutton", "end"},
                     [](const QWidget& w) { return w.isVisible() && !w.isMinimized(); }},
            GlyphRow{
                1, "卷起", {"TitleRebutton"}, [](const QWidget& w) { return w.height() == 35; }},
            GlyphRow{
                2, "最小化", {"TitleMinbutton"}, [](const QWidget& w) { return w.isMinimized(); }}),
        ::testing::Values(Way::Click, Way::Press)));

// The roll glyph's name follows the roll state, whatever rolled the window: it says what
// the next click does, and changes when the roll has ended.
TEST_F(KvoSkinAccessibleTest, TheRollGlyphIsNamedForItsNextRoll) {
    open();
    press(1);
    EXPECT_EQ(glyph(1)->text(QAccessible::Name), "卷起");
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(glyph(1)->text(QAccessible::Name), "展开");

    QTest::mouseDClick(skin->TitleBar(), Qt::LeftButton, {}, QPoint(50, 10));
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(host->height(), 200);
    EXPECT_EQ(glyph(1)->text(QAccessible::Name), "卷起");
}

struct Unreachable {
    const char* name;
    QVariantMap stored;
    bool enabled;
    int index;
    bool invisible;
};

void PrintTo(const Unreachable& row, std::ostream* out) { *out << row.name; }

class UnreachableGlyphTest : public KvoSkinAccessibleTest,
                             public ::testing::WithParamInterface<Unreachable> {};

// A glyph that no click can reach, hidden or on a disabled skin, says so and offers no
// press, and a press asked for all the same does nothing.
TEST_P(UnreachableGlyphTest, OffersNoPressAndDoesNothing) {
    const Unreachable& row = GetParam();
    open(row.stored);
    skin->setEnabled(row.enabled);
    QAccessibleInterface* accessible = glyph(row.index);
    EXPECT_EQ(accessible->state().invisible, row.invisible);
    EXPECT_EQ(accessible->state().disabled, !row.enabled);
    EXPECT_TRUE(accessible->actionInterface()->actionNames().isEmpty());

    press(row.index);
    EXPECT_FALSE(skin->rolling());
    EXPECT_TRUE(events.names.isEmpty());
    EXPECT_EQ(host->geometry(), QRect(100, 100, 300, 200));
}

INSTANTIATE_TEST_SUITE_P(
    States, UnreachableGlyphTest,
    ::testing::Values(Unreachable{"hiddenRoll", {{"rebutton", 0}}, true, 1, true},
                      Unreachable{"disabledClose", {}, false, 0, false},
                      Unreachable{"disabledRoll", {}, false, 1, false}));

TEST_F(KvoSkinAccessibleTest, TheCaptionReadsAsTheWindowsTitle) {
    open();
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(skin->Captions());
    EXPECT_EQ(caption->role(), QAccessible::StaticText);
    EXPECT_EQ(caption->text(QAccessible::Name), "Torvane专业计时器秒表");
}

// Space and Delete are the program's shortcuts: no part of the frame may take the
// keyboard focus, where a key would reach it as well.
TEST_F(KvoSkinAccessibleTest, TakesNoKeyboardFocus) {
    open();
    QList<QWidget*> parts = skin->findChildren<QWidget*>();
    parts << skin;
    for (const QWidget* part : parts) {
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus) << part->objectName().toStdString();
    }
}

}  // namespace
