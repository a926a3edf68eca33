#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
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

    // A key pressed and released in a window, as the window system hands them over, each
    // press at a time of its own: presses within a millisecond would be taken for one key's
    // auto-repeat.
    void click(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWindow* handle = target->windowHandle();
        keyTime += 100;
        if (!qt_sendShortcutOverrideEvent(handle, keyTime, key, modifiers, QString(), false)) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            press.setTimestamp(keyTime);
            QCoreApplication::sendEvent(handle, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        release.setTimestamp(keyTime + 50);
        QCoreApplication::sendEvent(handle, &release);
    }

    ulong keyTime = 0;
};

struct ScreenRow {
    const char* name;
    int mainWindowScreen;
    std::optional<int> chosenNumber;
    int bigScreenScreen;
};

void PrintTo(const ScreenRow& row, std::ostream* out) { *out << row.name; }

class BigScreenOpeningTest : public TwoScreensTest,
                             public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(BigScreenOpeningTest, OpensMaximisedOnItsScreen) {
    showMainWindowOn(GetParam().mainWindowScreen);
    window->chooseBigScreenScreen(GetParam().chosenNumber);
    BigScreenWindow* big = openBigScreen();
    EXPECT_EQ(big->screen(), QGuiApplication::screens().at(GetParam().bigScreenScreen));
    EXPECT_EQ(big->geometry(), screenArea(GetParam().bigScreenScreen));
}

INSTANTIATE_TEST_SUITE_P(Rows, BigScreenOpeningTest,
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
        click(big, Qt::Key_F11, Qt::ShiftModifier);
        EXPECT_EQ(big->geometry(), screenArea(screen));
        EXPECT_EQ(window->bigScreen(), big);
    }
    click(big, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(fakeAppender.appends.size(), 1u);
}

}  // namespace
