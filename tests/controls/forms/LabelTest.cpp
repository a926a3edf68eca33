#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "controls/forms/Label.h"

namespace {

const QString Wide = QStringLiteral("00:00:12.345 and then some");

// A hidden label keeps its caption for when it is shown, and is then as large as its
// text needs, as a shown label is at once.
TEST(LabelTest, AHiddenLabelShowsTheCaptionItWasGivenOnceShown) {
    QWidget window;
    auto* label = new Label(&window);
    label->setLayoutGeometry(QRect(0, 0, 10, 10));
    label->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    label->setCaption(QStringLiteral("first"));
    label->setCaption(Wide);

    label->show();
    EXPECT_EQ(label->text(), Wide);
    EXPECT_GE(label->width(), label->sizeHint().width());
}

// A label that is no longer hidden but not yet on the screen takes new captions at
// once: the one it kept while hidden must not come back over them when it is shown.
TEST(LabelTest, ACaptionGivenAfterTheLabelIsUnhiddenIsTheOneShown) {
    QWidget window;
    auto* label = new Label(&window);
    label->hide();
    label->setCaption(QStringLiteral("kept while hidden"));
    label->setVisible(true);
    label->setCaption(Wide);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(label->text(), Wide);
}

}  // namespace
