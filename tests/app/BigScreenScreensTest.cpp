#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <optional>
#include <ostream>

#include "app/BigScreenWindow.h"
#include "app/MainWindow.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/Printers.h"

namespace {

// A laptop's screen and, to its right, a projector's (two-screens.json, given to Qt's
// offscreen platform).
class TwoScreensTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        open();
    }

    void showMainWindowOn(int screen) {
        window->show();
        window->move(screenArea(screen).topLeft() + QPoint(100, 100));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_EQ(window->screen(), QGuiApplication::screens().at(screen));
    }

    BigScreenWindow* openBigScreen() {
        window->showBigScreen();
        BigScreenWindow* big = window->bigScreen();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(big));
        return big;
    }

    static QRect screenArea(int screen) {
        return QGuiApplication::screens().at(screen)->availableGeometry();
    }
};

struct ScreenRow {
    const char* name;
    int mainWindowScreen;
    std::optional<int> chosenNumber;
    int bigScreenScreen;
};

void PrintTo(const ScreenRow& row, std::ostream* out) { *out << row.name; }

class BigScreenScreenTest : public TwoScreensTest,
                            public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(BigScreenScreenTest, OpensMaximisedOnItsScreen) {
    showMainWindowOn(GetParam().mainWindowScreen);
    window->chooseBigScreenScreen(GetParam().chosenNumber);
    BigScreenWindow* big = openBigScreen();
    EXPECT_EQ(big->screen(), QGuiApplication::screens().at(GetParam().bigScreenScreen));
    EXPECT_EQ(big->geometry(), screenArea(GetParam().bigScreenScreen));
}

INSTANTIATE_TEST_SUITE_P(Rows, BigScreenScreenTest,
                         ::testing::Values(ScreenRow{"BesideTheMainWindow", 0, std::nullopt, 1},
                                           ScreenRow{"BackToTheFirst", 1, std::nullopt, 0},
                                           ScreenRow{"WithTheMainWindowWhenChosen", 0, 1, 0},
                                           ScreenRow{"ChosenBeyondTheScreens", 0, 3, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TwoScreensTest, ShiftF11MovesItToTheNextScreenWhereTheKeysStillWork) {
    showMainWindowOn(0);
    window->RecordLap();
    BigScreenWindow* big = openBigScreen();
    big->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(big));
    for (const int screen : {0, 1}) {
        QTest::keyClick(big->windowHandle(), Qt::Key_F11, Qt::ShiftModifier);
        EXPECT_EQ(big->geometry(), screenArea(screen));
        EXPECT_EQ(window->bigScreen(), big);
    }
    QTest::keyClick(big->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(fakeAppender.appends.size(), 1u);
}

}  // namespace
