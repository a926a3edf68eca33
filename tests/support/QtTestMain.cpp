#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/SystemFonts.h"

// Widget tests share one application object, as a program has, on Qt's offscreen
// platform unless a test run asks for a real display.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    offerSystemFontsOffscreen();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
