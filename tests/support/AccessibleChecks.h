#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QStringList>

// What a screen reader must see of a control that a click presses: a shown push button
// with this name, whose one action is the press.
inline void expectPressablePushButton(QAccessibleInterface* accessible, const QString& name) {
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), name);
    EXPECT_FALSE(accessible->state().invisible);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_EQ(accessible->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
}
