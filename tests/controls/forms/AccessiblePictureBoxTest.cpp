#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>

#include "controls/forms/AccessiblePictureBox.h"
#include "controls/forms/PictureBox.h"

namespace {

class AccessiblePictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        QAccessible::installFactory(&AccessiblePictureBox::create);
        box.resize(300, 60);
        box.setSpokenText([this] { return time; });
    }
    void TearDown() override { QAccessible::removeFactory(&AccessiblePictureBox::create); }

    QAccessibleInterface* accessible() { return QAccessible::queryAccessibleInterface(&box); }

    QString time = QStringLiteral("00:00:00.000");
    PictureBox box;
};

// The time is read from its owner when a screen reader asks, whatever was printed last.
TEST_F(AccessiblePictureBoxTest, IsStaticTextNamedByItsSource) {
    ASSERT_NE(accessible(), nullptr);
    EXPECT_EQ(accessible()->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible()->text(QAccessible::Name), "00:00:00.000");

    for (int frame = 1; frame <= 60; ++frame) {
        time = QStringLiteral("00:00:00.%1").arg(frame * 16, 3, 10, QLatin1Char('0'));
        box.clearAndPrint(time);
    }
    EXPECT_EQ(accessible()->text(QAccessible::Name), "00:00:00.960");
    time = QStringLiteral("00:00:01.000");
    EXPECT_EQ(accessible()->text(QAccessible::Name), "00:00:01.000");
}

class AccessiblePictureBoxPressTest : public AccessiblePictureBoxTest,
                                      public ::testing::WithParamInterface<bool> {};

TEST_P(AccessiblePictureBoxPressTest, OffersAPressOnlyWhereAClickDoesSomething) {
    box.show();
    box.setPressable(GetParam());
    QSignalSpy clicks(&box, &PictureBox::clicked);
    QAccessibleActionInterface* actions = accessible()->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
              GetParam());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.size(), GetParam() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pressable, AccessiblePictureBoxPressTest, ::testing::Bool());

}  // namespace
