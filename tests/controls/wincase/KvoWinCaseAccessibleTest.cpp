#include <QAccessible>
#include <QTest>
#include <functional>

#include "CaseHost.h"
#include "tests/support/AccessibleChecks.h"

namespace {

const QString PressName = QAccessibleActionInterface::pressAction();

class KvoWinCaseAccessibleTest : public CaseHostTest {
protected:
    // The program installs the factory of its controls' interfaces at start-up.
    static void SetUpTestSuite() { QAccessible::installFactory(&accessibleTitleGlyph); }
    static void TearDownTestSuite() { QAccessible::removeFactory(&accessibleTitleGlyph); }

    QAccessibleInterface* glyph(int index) const {
        return QAccessible::queryAccessibleInterface(windowCase->Minexit(index));
    }
    void press(int index) const { glyph(index)->actionInterface()->doAction(PressName); }
    bool rollEnded() const {
        return handleEventsUntil([this] { return !windowCase->rolling(); });
    }
};

enum class Way { Click, Press };

struct GlyphRow {
    int index;
    const char* name;
    QStringList raised;
    // What the click does to the case.
    std::function<bool(const KvoWinCase&)> done;
};

void PrintTo(const GlyphRow& row, std::ostream* out) { *out << row.index; }

class CaseGlyphTest : public KvoWinCaseAccessibleTest,
                      public ::testing::WithParamInterface<std::tuple<GlyphRow, Way>> {};

// Each title button is a push button named for what it does, and a screen reader's press
// does what a click does: the roll button raises TitleMinbutton and rolls the case up to
// its title strip, the close button only raises TitleEndbutton.
TEST_P(CaseGlyphTest, IsAPushButtonThatDoesWhatItsClickDoes) {
    const auto& [row, way] = GetParam();
    open();
    expectPressablePushButton(glyph(row.index), QString::fromUtf8(row.name));

    if (way == Way::Click) {
        QTest::mouseClick(windowCase->Minexit(row.index), Qt::LeftButton);
    } else {
        press(row.index);
    }
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(events.names, row.raised);
    EXPECT_TRUE(row.done(*windowCase));
}

INSTANTIATE_TEST_SUITE_P(Glyphs, CaseGlyphTest,
                         ::testing::Combine(::testing::Values(GlyphRow{0,
                                                                       "卷起",
                                                                       {"TitleMinbutton", "Resize"},
                                                                       [](const KvoWinCase& c) {
                                                                           return c.Height() == 545;
                                                                       }},
                                                              GlyphRow{1,
                                                                       "关闭",
                                                                       {"TitleEndbutton"},
                                                                       [](const KvoWinCase& c) {
                                                                           return c.isVisible() &&
                                                                                  c.Height() ==
                                                                                      2280;
                                                                       }}),
                                            ::testing::Values(Way::Click, Way::Press)));

// The roll button's name follows the roll state, whatever rolled the case: it says what
// the next click does, and changes when the roll has ended.
TEST_F(KvoWinCaseAccessibleTest, TheRollButtonIsNamedForItsNextRoll) {
    open();
    press(0);
    EXPECT_EQ(glyph(0)->text(QAccessible::Name), "卷起");
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(glyph(0)->text(QAccessible::Name), "展开");

    QTest::mouseDClick(windowCase->Title(), Qt::LeftButton, {}, QPoint(50, 10));
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(windowCase->Height(), 2280);
    EXPECT_EQ(glyph(0)->text(QAccessible::Name), "卷起");
}

struct Unreachable {
    const char* name;
    QVariantMap stored;
    bool enabled;
    int index;
    bool invisible;
};

void PrintTo(const Unreachable& row, std::ostream* out) { *out << row.name; }

class UnreachableButtonTest : public KvoWinCaseAccessibleTest,
                              public ::testing::WithParamInterface<Unreachable> {};

// A title button that no click can reach, hidden or on a disabled case, says so and
// offers no press, and a press asked for all the same does nothing.
TEST_P(UnreachableButtonTest, OffersNoPressAndDoesNothing) {
    const Unreachable& row = GetParam();
    open(row.stored);
    windowCase->setEnabled(row.enabled);
    events.names.clear();
    QAccessibleInterface* accessible = glyph(row.index);
    EXPECT_EQ(accessible->state().invisible, row.invisible);
    EXPECT_EQ(accessible->state().disabled, !row.enabled);
    EXPECT_TRUE(accessible->actionInterface()->actionNames().isEmpty());

    press(row.index);
    EXPECT_FALSE(windowCase->rolling());
    EXPECT_TRUE(events.names.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    States, UnreachableButtonTest,
    ::testing::Values(Unreachable{"hiddenRoll", {{"MinButton", false}}, true, 0, true},
                      Unreachable{"hiddenClose", {{"EndButton", false}}, true, 1, true},
                      Unreachable{"disabledRoll", {}, false, 0, false},
                      Unreachable{"disabledClose", {}, false, 1, false}));

TEST_F(KvoWinCaseAccessibleTest, TheCaptionReadsAsTheCasesCaption) {
    open({{"Caption", QStringLiteral("记录")}});
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(windowCase->Captions());
    EXPECT_EQ(caption->role(), QAccessible::StaticText);
    EXPECT_EQ(caption->text(QAccessible::Name), "记录");
}

// Space and Delete are the program's shortcuts: no part of the case may take the
// keyboard focus, where a key would reach it as well.
TEST_F(KvoWinCaseAccessibleTest, TakesNoKeyboardFocus) {
    open();
    QList<QWidget*> parts = windowCase->findChildren<QWidget*>();
    parts << windowCase;
    for (const QWidget* part : parts) {
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus) << part->objectName().toStdString();
    }
}

}  // namespace
