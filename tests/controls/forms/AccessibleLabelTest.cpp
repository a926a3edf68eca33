#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>

#include "controls/forms/AccessibleLabel.h"
#include "controls/forms/Label.h"

namespace {

class AccessibleLabelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QAccessible::installFactory(&AccessibleLabel::create);
        label = new Label(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { QAccessible::removeFactory(&AccessibleLabel::create); }

    QAccessibleInterface* accessible() const {
        return QAccessible::queryAccessibleInterface(label);
    }

    QWidget window;
    Label* label = nullptr;
};

struct LabelRole {
    const char* kind;
    QAccessible::Role role;
    bool pressable;
};

void PrintTo(const LabelRole& row, std::ostream* out) { *out << row.kind; }

class AccessibleLabelRoleTest : public AccessibleLabelFixture,
                                public ::testing::WithParamInterface<LabelRole> {};

// A screen reader's press is a click: the window's handler runs, and a plain caption
// offers no press that would do nothing.
TEST_P(AccessibleLabelRoleTest, ReadsTheCaptionInItsRoleAndPressesAsAClick) {
    label->setCaption(QStringLiteral("点击清空记录"));
    if (GetParam().role != QAccessible::StaticText) label->setAccessibleRole(GetParam().role);
    QSignalSpy clicks(label, &Label::clicked);

    QAccessibleInterface* face = accessible();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), GetParam().role);
    EXPECT_EQ(face->text(QAccessible::Name), "点击清空记录");
    EXPECT_EQ(face->state().linked, GetParam().role == QAccessible::Link);
    ASSERT_NE(face->actionInterface(), nullptr);
    EXPECT_EQ(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
        GetParam().pressable);

    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.size(), GetParam().pressable ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Roles, AccessibleLabelRoleTest,
                         ::testing::Values(LabelRole{"StaticText", QAccessible::StaticText, false},
                                           LabelRole{"Link", QAccessible::Link, true},
                                           LabelRole{"Button", QAccessible::Button, true}));

// A link that no click could reach offers no press either.
TEST_F(AccessibleLabelFixture, ADisabledOrHiddenLinkOffersNoPress) {
    label->setAccessibleRole(QAccessible::Link);
    QSignalSpy clicks(label, &Label::clicked);
    for (const auto& unreachable : {std::function<void()>([this] { label->setEnabled(false); }),
                                    std::function<void()>([this] {
                                        label->setEnabled(true);
                                        label->hide();
                                    })}) {
        unreachable();
        QAccessibleActionInterface* actions = accessible()->actionInterface();
        EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(clicks.size(), 0);
}

// A lap slot is read with its number, which stands in a label of its own; the caption
// under the name may change without changing what is read.
TEST_F(AccessibleLabelFixture, ASpokenNameWinsOverTheCaption) {
    label->setCaption(QStringLiteral("无记录"));
    label->setSpokenName(QStringLiteral("1：00:00:01.533"));
    EXPECT_EQ(accessible()->text(QAccessible::Name), "1：00:00:01.533");
    label->setCaption(QStringLiteral("00:00:02.000"));
    EXPECT_EQ(accessible()->text(QAccessible::Name), "1：00:00:01.533");
}

}  // namespace
