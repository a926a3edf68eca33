#include <gtest/gtest.h>

#include "controls/common/FrameGeometry.h"

namespace {

TEST(CaptionTopTest, CentresTheCaptionInTheTitleStrip) { EXPECT_EQ(captionTop(495, 180), 157.5); }

// The main window, 8640 twips high, rolls up to its 495-twip title bar and 30 twips; a
// case 2280 twips high to its title strip and 50 twips, and none when it is no higher.
TEST(RollUpStepsTest, OneStepATwipDownToTheRolledUpHeight) {
    EXPECT_EQ(rollUpSteps(8640, 525), 8115);
    EXPECT_EQ(rollUpSteps(2280, 545), 1735);
    EXPECT_EQ(rollUpSteps(546, 545), 1);
    EXPECT_EQ(rollUpSteps(545, 545), 0);
    EXPECT_LT(rollUpSteps(300, 545), 0);
}

}  // namespace
