#include "CaseHost.h"
#include "tests/controls/common/TitledFrameAccessibleCases.h"

namespace {

using ::testing::Combine;
using ::testing::Values;

// The roll button raises TitleMinbutton and rolls the case up to its title strip, the
// close button only raises TitleEndbutton.
INSTANTIATE_TEST_SUITE_P(Case, GlyphPressTest,
                         Combine(onHost<CaseHost>(),
                                 Values(GlyphRow{0,
                                                 "卷起",
                                                 {"TitleMinbutton", "Resize"},
                                                 [](const TitledFrameHost& h) {
                                                     return control<KvoWinCase>(h).Height() == 545;
                                                 }},
                                        GlyphRow{1,
                                                 "关闭",
                                                 {"TitleEndbutton"},
                                                 [](const TitledFrameHost& h) {
                                                     const KvoWinCase& windowCase =
                                                         control<KvoWinCase>(h);
                                                     return windowCase.isVisible() &&
                                                            windowCase.Height() == 2280;
                                                 }}),
                                 Values(Way::Click, Way::Press)));

INSTANTIATE_TEST_SUITE_P(Case, RollGlyphNameTest,
                         Combine(onHost<CaseHost>(),
                                 Values(RolledDown{[](const TitledFrameHost& h) {
                                     EXPECT_EQ(control<KvoWinCase>(h).Height(), 2280);
                                 }})));

INSTANTIATE_TEST_SUITE_P(
    Case, UnreachableGlyphTest,
    Combine(onHost<CaseHost>(),
            Values(Unreachable{"hiddenRoll", {{"MinButton", false}}, true, 0, true},
                   Unreachable{"hiddenClose", {{"EndButton", false}}, true, 1, true},
                   Unreachable{"disabledRoll", {}, false, 0, false},
                   Unreachable{"disabledClose", {}, false, 1, false})),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    Case, AccessibleCaptionTest,
    Combine(onHost<CaseHost>(), Values(CaptionRow{{{"Caption", QStringLiteral("记录")}}, "记录"})));

INSTANTIATE_TEST_SUITE_P(Case, AccessibleFrameTest, Combine(onHost<CaseHost>()));

}  // namespace
