#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyleFactory>
#include <memory>

#include "MainWindowFixture.h"
#include "app/BigScreenWindow.h"
#include "app/WindowIcon.h"
#include "controls/button/KvoButton.h"
#include "controls/forms/PictureBox.h"

namespace {

// A dark desktop palette as KDE's Breeze Dark or qt6ct's "darker" scheme sets it: light
// text on dark faces, a disabled text darker than an enabled one.
QPalette darkPalette() {
    QPalette dark(QColor(0x31, 0x36, 0x3B), QColor(0x2A, 0x2E, 0x32));
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(text, QColor(0xFC, 0xFC, 0xFC));
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(QPalette::Disabled, text, QColor(0x6E, 0x71, 0x75));
    dark.setColor(QPalette::Base, QColor(0x1B, 0x1E, 0x20));
    dark.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    return dark;
}

int differingPixels(const QImage& shown, const QImage& designed) {
    if (shown.size() != designed.size()) return shown.width() * shown.height();
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = designed.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

// What a desktop sets for the application (a palette, a style, a DPI) does not reach the
// program's own windows.
class DesktopLookTest : public MainWindowTest {
protected:
    struct Windows {
        QImage main;
        QImage bigScreen;
    };

    void SetUp() override { QApplication::setWindowIcon(programWindowIcon()); }

    void openBoth() {
        open();
        window->show();
        bigScreen = std::make_unique<BigScreenWindow>(
            BigScreenWindow::Source{[this] { return time(); },
                                    [this] { return window->stopwatch().laps().slotTexts(); }},
            frames);
        bigScreen->show();
    }

    Windows shown() const { return {window->grab().toImage(), bigScreen->grab().toImage()}; }

    void expectDesigned(const Windows& designed, const char* desktop) const {
        const Windows now = shown();
        EXPECT_EQ(differingPixels(now.main, designed.main), 0) << "main, " << desktop;
        EXPECT_EQ(differingPixels(now.bigScreen, designed.bigScreen), 0) << "max, " << desktop;
    }

    std::unique_ptr<BigScreenWindow> bigScreen;
};

// Every text is sized in the layout's pixels (a point is 96/72 of one), never in points,
// whose size follows the DPI that the desktop reports.
TEST_F(DesktopLookTest, EveryTextIsSizedInLayoutPixels) {
    openBoth();
    for (const QWidget* shown :
         {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(bigScreen.get())}) {
        for (const QWidget* text : shown->findChildren<QWidget*>()) {
            if (qobject_cast<const QLabel*>(text) || qobject_cast<const QAbstractButton*>(text) ||
                qobject_cast<const QGroupBox*>(text)) {
                EXPECT_GT(text->font().pixelSize(), 0) << qPrintable(text->objectName());
            }
        }
    }
    EXPECT_EQ(control<QLabel>("Label8")->font().pixelSize(), 19);   // 14.25 points
    EXPECT_EQ(control<QLabel>("Label29")->font().pixelSize(), 14);  // 10.5 points
    EXPECT_EQ(control<KvoButton>("KvoButton3")->findChild<QLabel*>()->font().pixelSize(),
              12);                                                             // 9 points
    EXPECT_EQ(control<PictureBox>("Picture1")->printFont().pixelSize(), 107);  // 80.25 points
    EXPECT_EQ(
        bigScreen->findChild<PictureBox*>(QStringLiteral("Picture1"))->printFont().pixelSize(),
        240);  // 180 points
}

// The windows show what their layouts were designed with, whatever palette and style the
// desktop gives the application: the windows open while it changes and those made after.
TEST_F(DesktopLookTest, WindowsKeepTheirDesignedLookUnderADarkPaletteAndAnotherStyle) {
    openBoth();
    // A disabled button is among what is compared.
    ASSERT_FALSE(control<KvoButton>("KvoButton3")->isEnabled());
    const Windows designed = shown();

    QApplication::setPalette(darkPalette());
    expectDesigned(designed, "dark palette, windows open");
    openBoth();
    expectDesigned(designed, "dark palette, new windows");

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    expectDesigned(designed, "dark palette and the Windows style, windows open");
    openBoth();
    expectDesigned(designed, "dark palette and the Windows style, new windows");
}

}  // namespace
