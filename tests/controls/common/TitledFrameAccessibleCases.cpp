#include "tests/controls/common/TitledFrameAccessibleCases.h"

#include <QTest>

#include "tests/support/AccessibleChecks.h"

// Each glyph is a push button named for what it does, and a screen reader's press does
// what a click does: it raises the same events and does the same to the frame.
TEST_P(GlyphPressTest, IsAPushButtonThatDoesWhatItsClickDoes) {
    const GlyphRow& glyphRow = row<0>();
    host->open();
    expectPressablePushButton(glyph(glyphRow.index), QString::fromUtf8(glyphRow.name));

    if (row<1>() == Way::Click) {
        QTest::mouseClick(host->glyph(glyphRow.index), Qt::LeftButton);
    } else {
        press(glyphRow.index);
    }
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(host->events.names, glyphRow.raised);
    EXPECT_TRUE(glyphRow.done(*host));
}

// The roll glyph's name follows the roll state, whatever rolled the frame: it says what
// the next click does, and changes when the roll has ended.
TEST_P(RollGlyphNameTest, IsNamedForTheNextRoll) {
    host->open();
    const int roll = host->rollGlyph();
    press(roll);
    EXPECT_EQ(glyph(roll)->text(QAccessible::Name), "卷起");
    ASSERT_TRUE(rollEnded());
    EXPECT_EQ(glyph(roll)->text(QAccessible::Name), "展开");

    QTest::mouseDClick(host->titleArea(), Qt::LeftButton, {}, QPoint(50, 10));
    ASSERT_TRUE(rollEnded());
    row().expect(*host);
    EXPECT_EQ(glyph(roll)->text(QAccessible::Name), "卷起");
}

// A glyph that no click can reach, hidden or on a disabled frame, says so and offers no
// press, and a press asked for all the same does nothing.
TEST_P(UnreachableGlyphTest, OffersNoPressAndDoesNothing) {
    const Unreachable& unreachable = row();
    host->open(unreachable.stored);
    host->frame()->setEnabled(unreachable.enabled);
    QAccessibleInterface* accessible = glyph(unreachable.index);
    EXPECT_EQ(accessible->state().invisible, unreachable.invisible);
    EXPECT_EQ(accessible->state().disabled, !unreachable.enabled);
    EXPECT_TRUE(accessible->actionInterface()->actionNames().isEmpty());

    press(unreachable.index);
    EXPECT_FALSE(host->frame()->rolling());
    EXPECT_TRUE(host->events.names.isEmpty());
    EXPECT_EQ(host->sized()->geometry(), host->opened());
}

TEST_P(AccessibleCaptionTest, ReadsAsTheCaptionShown) {
    host->open(row().stored);
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(host->caption());
    EXPECT_EQ(caption->role(), QAccessible::StaticText);
    EXPECT_EQ(caption->text(QAccessible::Name), QString::fromUtf8(row().name));
}

// Space and Delete are the program's shortcuts: no part of the frame may take the
// keyboard focus, where a key would reach it as well.
TEST_P(AccessibleFrameTest, TakesNoKeyboardFocus) {
    host->open();
    QList<QWidget*> parts = host->frame()->findChildren<QWidget*>();
    parts << host->frame();
    for (const QWidget* part : parts) {
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus) << part->objectName().toStdString();
    }
}
