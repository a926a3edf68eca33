#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "app/Accessibility.h"
#include "app/MainWindow.h"
#include "controls/forms/Label.h"
#include "platform/system/FrameWakeup.h"
#include "platform/system/PreciseTimer.h"
#include "platform/system/RecordFileLocation.h"
#include "tests/support/FakeServices.h"

// The labels of the ten slots, in slot order.
inline constexpr std::array<const char*, 10> SlotLabelNames = {
    "Label10", "Label12", "Label14", "Label16", "Label18",
    "Label3",  "Label5",  "Label7",  "Label23", "Label25"};

// Whether any pixel shows the red of the time.
inline bool hasRedText(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60) return true;
        }
    }
    return false;
}

// The main window with fake services in place of the system's: shared by the tests that
// every system runs and by those of each system's own file system.
class MainWindowTest : public ::testing::Test {
protected:
    // Long enough for a save to a real file on a busy machine, or under Wine.
    static constexpr int SaveTimeoutMs = 20000;

    // As the program does, before any window: Qt keeps the interface it first made.
    static void SetUpTestSuite() { installAccessibility(); }

    void open() {
        window = std::make_unique<MainWindow>(
            MainWindow::Services{counter, localClock, *appender, messageBoxes, browser, recordFile,
                                 [this](int status) {
                                     ++ends;
                                     endStatus = status;
                                 },
                                 frames});
    }

    template <typename Control>
    Control* control(const char* name) const {
        return window->findChild<Control*>(QLatin1String(name));
    }
    QString text(const char* label) const { return control<Label>(label)->text(); }
    // The control as a screen reader sees it.
    QAccessibleInterface* accessible(const char* name) const {
        return QAccessible::queryAccessibleInterface(control<QWidget>(name));
    }
    QString spoken(const char* name) const { return accessible(name)->text(QAccessible::Name); }
    void press(const char* name) const {
        accessible(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QString time() const { return window->stopwatch().timeText(); }
    QString slotText(int slot) const {
        return text(SlotLabelNames[static_cast<std::size_t>(slot - 1)]);
    }

    // Lets time pass as the running program sees it, a tick per display frame.
    void runFor(double milliseconds) {
        auto* timer = control<PreciseTimer>("Timer1");
        for (double passed = 0; passed < milliseconds; passed += 16) {
            counter.advanceMilliseconds(std::min(16.0, milliseconds - passed));
            if (timer->isWaking()) emit timer->timeout();
        }
    }

    // Lets every save asked for tell its outcome, as the program's event loop does once
    // the record writer is done.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->saving(); }, SaveTimeoutMs))
            << "the saves asked for have not told their outcome";
    }

    void lapAfter(double milliseconds) {
        runFor(milliseconds);
        window->RecordLap();
    }

    FrameWakeup frames{16};
    FakeCounter counter;
    FakeLocalClock localClock;
    FakeAppender fakeAppender;
    LineAppender* appender = &fakeAppender;
    FakeMessageBoxes messageBoxes;
    FakeWebBrowser browser;
    int ends = 0;
    int endStatus = -1;
    QTemporaryDir directory;
    RecordFileLocation recordFile{directory.filePath("保存的记录.txt"), {}};
    std::unique_ptr<MainWindow> window;
};
