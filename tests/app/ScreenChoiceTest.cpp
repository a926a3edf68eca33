#include <gtest/gtest.h>

#include <optional>

#include "app/ScreenChoice.h"

namespace {

struct Choice {
    const char* name;
    int screenCount;
    int mainWindowScreen;
    std::optional<int> chosenNumber;
    int screen;
};

void PrintTo(const Choice& row, std::ostream* out) { *out << row.name; }

class BigScreenScreenTest : public ::testing::TestWithParam<Choice> {};

TEST_P(BigScreenScreenTest, ChoosesTheScreenToOpenOn) {
    EXPECT_EQ(bigScreenScreen(GetParam().screenCount, GetParam().mainWindowScreen,
                              GetParam().chosenNumber),
              GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BigScreenScreenTest,
    ::testing::Values(Choice{"OneScreen", 1, 0, std::nullopt, 0},
                      Choice{"OneScreenAndTheSecondChosen", 1, 0, 2, 0},
                      Choice{"TheScreenAfterTheMainWindows", 2, 0, std::nullopt, 1},
                      Choice{"TheFirstAfterTheLast", 2, 1, std::nullopt, 0},
                      Choice{"TheMiddleOfThree", 3, 1, std::nullopt, 2},
                      Choice{"TheChosenOne", 3, 0, 3, 2},
                      Choice{"TheMainWindowsOwnWhenChosen", 2, 0, 1, 0},
                      Choice{"NoneChosenBelowOne", 2, 0, 0, 1},
                      Choice{"ChosenBeyondTheScreensPresent", 2, 0, 3, 1},
                      // A main window that no screen of the list holds, as while a screen
                      // goes away.
                      Choice{"MainWindowOnNoListedScreen", 2, -1, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<Choice>& row) { return row.param.name; });

TEST(NextScreenTest, GoesRoundTheScreens) {
    EXPECT_EQ(nextScreen(0, 1), 0);
    EXPECT_EQ(nextScreen(0, 2), 1);
    EXPECT_EQ(nextScreen(1, 2), 0);
    EXPECT_EQ(nextScreen(1, 3), 2);
    EXPECT_EQ(nextScreen(2, 3), 0);
}

}  // namespace
