#include "SkinHost.h"
#include "tests/controls/common/TitledFrameAccessibleCases.h"

namespace {

using ::testing::Combine;
using ::testing::Values;

// The close raises TitleEndbutton and ends the program, the roll rolls the window up to
// its title bar, the minimise minimises it.
INSTANTIATE_TEST_SUITE_P(
    Skin, GlyphPressTest,
    Combine(onHost<SkinHost>(),
            Values(GlyphRow{0,
                            "关闭",
                            {"TitleEndbutton", "end"},
                            [](const TitledFrameHost& h) {
                                return h.sized()->isVisible() && !h.sized()->isMinimized();
                            }},
                   GlyphRow{1,
                            "卷起",
                            {"TitleRebutton"},
                            [](const TitledFrameHost& h) { return h.sized()->height() == 35; }},
                   GlyphRow{2,
                            "最小化",
                            {"TitleMinbutton"},
                            [](const TitledFrameHost& h) { return h.sized()->isMinimized(); }}),
            Values(Way::Click, Way::Press)));

INSTANTIATE_TEST_SUITE_P(Skin, RollGlyphNameTest,
                         Combine(onHost<SkinHost>(),
                                 Values(RolledDown{[](const TitledFrameHost& h) {
                                     EXPECT_EQ(h.sized()->height(), 200);
                                 }})));

INSTANTIATE_TEST_SUITE_P(Skin, UnreachableGlyphTest,
                         Combine(onHost<SkinHost>(),
                                 Values(Unreachable{"hiddenRoll", {{"rebutton", 0}}, true, 1, true},
                                        Unreachable{"disabledClose", {}, false, 0, false},
                                        Unreachable{"disabledRoll", {}, false, 1, false})),
                         RowName());

// The caption is the window's title.
INSTANTIATE_TEST_SUITE_P(Skin, AccessibleCaptionTest,
                         Combine(onHost<SkinHost>(),
                                 Values(CaptionRow{{}, "Torvane专业计时器秒表"})));

INSTANTIATE_TEST_SUITE_P(Skin, AccessibleFrameTest, Combine(onHost<SkinHost>()));

}  // namespace
