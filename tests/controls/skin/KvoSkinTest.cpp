#include <QRegion>

#include "SkinHost.h"
#include "controls/forms/Label.h"
#include "controls/forms/Twips.h"
#include "tests/controls/common/TitledFramePropertyCases.h"

namespace {

const QColor FrameBlack(0, 0, 0);
const QColor Shadow(70, 70, 70);
const QColor Highlight(200, 200, 200);

class KvoSkinTest : public SkinHostTest {};

TEST_F(KvoSkinTest, MainWindowInstanceReadsItsThreeKeysAndWritesThemBack) {
    open(mainWindowStore());
    EXPECT_EQ(skin->BackColor(), 16744576u);
    EXPECT_EQ(skin->ArrayStyle(), 1);
    EXPECT_FALSE(skin->ReButton());
    EXPECT_TRUE(skin->SysButton(1)->isHidden());
    EXPECT_TRUE(skin->MinButton());
    EXPECT_TRUE(skin->EndButton());
    EXPECT_EQ(skin->CaptionColor(), 14737632u);
    EXPECT_EQ(skin->TitleHeight(), 495);
    EXPECT_TRUE(skin->ChangeSize());
    EXPECT_TRUE(skin->MoveTo());
    EXPECT_FALSE(skin->Cancel());
    EXPECT_TRUE(skin->TitleBarLine());
    EXPECT_TRUE(skin->isEnabled());

    PropertyBag written;
    skin->writeProperties(written);
    const QVariantMap values = written.values();
    EXPECT_EQ(values.keys(), (QStringList{QStringLiteral("ArrayStyle"), QStringLiteral("BackColor"),
                                          QStringLiteral("ReButton")}));
    EXPECT_EQ(values.value(QStringLiteral("BackColor")).toLongLong(), 16744576);
    EXPECT_EQ(values.value(QStringLiteral("ArrayStyle")).toInt(), 1);
    EXPECT_EQ(values.value(QStringLiteral("ReButton")).toInt(), 0);
}

TEST_F(KvoSkinTest, AnInstanceWithAllDefaultsStoresNoKey) {
    open();
    PropertyBag read;
    skin->writeProperties(read);
    EXPECT_TRUE(read.values().isEmpty());

    KvoSkin fresh;
    fresh.initProperties();
    PropertyBag initialised;
    fresh.writeProperties(initialised);
    EXPECT_TRUE(initialised.values().isEmpty());
    EXPECT_TRUE(fresh.MoveTo());
    EXPECT_FALSE(fresh.Timer1()->isEnabled());
}

TEST_F(KvoSkinTest, ReadingStartsTheFitThatSizesTheSkinToItsWindowAndStripsTheFrame) {
    QWidget window;
    window.setGeometry(50, 60, 320, 240);
    auto* fitted = new KvoSkin(&window);
    fitted->readProperties(PropertyBag());
    ASSERT_TRUE(fitted->Timer1()->isEnabled());
    emit fitted->Timer1()->timeout();
    EXPECT_EQ(fitted->geometry(), QRect(0, 0, 320, 240));
    EXPECT_EQ(fitted->Width(), 4800);
    EXPECT_EQ(fitted->Height(), 3600);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(fitted->Timer1()->isEnabled());
}

// A disabled window disables its skin too; the skin's property is the skin's own.
TEST_F(KvoSkinTest, EnabledIsTheSkinsOwnStateNotItsWindows) {
    open();
    host->setEnabled(false);
    EXPECT_TRUE(skin->property("Enabled").toBool());
    PropertyBag written;
    skin->writeProperties(written);
    EXPECT_TRUE(written.values().isEmpty());

    skin->setProperty("Enabled", false);
    host->setEnabled(true);
    EXPECT_FALSE(skin->property("Enabled").toBool());
    EXPECT_FALSE(skin->isEnabled());
    skin->writeProperties(written);
    EXPECT_EQ(written.values(), (QVariantMap{{QStringLiteral("Enabled"), 0}}));
}

TEST_F(KvoSkinTest, CancelAndTitleHeightAreReadAsStored) {
    open({{QStringLiteral("CANCEL"), -1}, {QStringLiteral("titleheight"), 600.5}});
    EXPECT_TRUE(skin->Cancel());
    EXPECT_EQ(skin->TitleHeight(), 600);
    EXPECT_EQ(skin->TitleBar()->height(), 40);
    open({{QStringLiteral("TitleHeight"), 601.5}});
    EXPECT_EQ(skin->TitleHeight(), 602);
}

// A write that changes the look repaints the skin.
INSTANTIATE_TEST_SUITE_P(
    Skin, PropertyWriteTest,
    ::testing::Combine(
        onHost<SkinHost>(),
        ::testing::Values(
            PropertyWrite{"ArrayStyle", on<KvoSkin>([](KvoSkin& s) { s.setArrayStyle(4); }), 1},
            PropertyWrite{"BackColor", on<KvoSkin>([](KvoSkin& s) { s.setBackColor(4210752); }), 1},
            PropertyWrite{"TitleHeight", on<KvoSkin>([](KvoSkin& s) { s.setTitleHeight(495); }), 1},
            PropertyWrite{"MinButton", on<KvoSkin>([](KvoSkin& s) { s.setMinButton(true); }), 1},
            PropertyWrite{"ReButton", on<KvoSkin>([](KvoSkin& s) { s.setReButton(true); }), 1},
            PropertyWrite{"EndButton", on<KvoSkin>([](KvoSkin& s) { s.setEndButton(true); }), 1},
            PropertyWrite{"TitleBarLine", on<KvoSkin>([](KvoSkin& s) { s.setTitleBarLine(true); }),
                          1},
            PropertyWrite{"CaptionColor", on<KvoSkin>([](KvoSkin& s) { s.setCaptionColor(255); }),
                          0},
            PropertyWrite{"ChangeSize", on<KvoSkin>([](KvoSkin& s) { s.setChangeSize(false); }), 0},
            PropertyWrite{"MoveTo", on<KvoSkin>([](KvoSkin& s) { s.setMoveTo(false); }), 0},
            PropertyWrite{"Cancel", on<KvoSkin>([](KvoSkin& s) { s.setCancel(true); }), 0})),
    RowName());

TEST_F(KvoSkinTest, CaptionColourRecoloursTheCaptionAndEveryGlyphAndDrawsNothing) {
    open(mainWindowStore());
    const QImage before = skin->surface().image();
    skin->setCaptionColor(255);
    const QColor red(255, 0, 0);
    EXPECT_EQ(skin->Captions()->palette().color(QPalette::WindowText), red);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(skin->SysButton(index)->palette().color(QPalette::WindowText), red);
    }
    EXPECT_EQ(skin->surface().image(), before);
    EXPECT_EQ(skin->CaptionColor(), 255u);
}

// The main window's skin, 729 x 576 pixels.
TEST_F(KvoSkinTest, MainWindowLookBandsFrameSeparatorsIconAndTitle) {
    open(mainWindowStore(), QSize(729, 576));
    const TwipsSurface& surface = skin->surface();
    EXPECT_EQ(surface.pixel(300, 500), QColor(0, 0, 127));
    EXPECT_EQ(surface.pixel(0, 300), FrameBlack);
    EXPECT_EQ(surface.pixel(727, 300), FrameBlack);
    EXPECT_EQ(surface.pixel(300, 574), FrameBlack);
    EXPECT_EQ(surface.pixel(300, 33), Shadow);
    EXPECT_EQ(surface.pixel(300, 34), Highlight);

    const QColor band = surface.pixel(100, 15);
    bool iconDrawn = false;
    for (int y = 8; y < 28; ++y) {
        for (int x = 10; x < 30; ++x)
            iconDrawn = iconDrawn || surface.pixel(x, y) != surface.pixel(100, y);
    }
    EXPECT_TRUE(iconDrawn);
    EXPECT_EQ(surface.pixel(31, 15), band);

    EXPECT_EQ(skin->Captions()->text(), QStringLiteral("Torvane专业计时器秒表"));
    EXPECT_EQ(skin->Captions()->x(), 40);
    EXPECT_EQ(skin->SysButton(0)->x(), twipsToPixels(10935 - 500));
    EXPECT_EQ(skin->SysButton(2)->x(), twipsToPixels(10935 - 850));
    EXPECT_EQ(skin->TitleBar()->geometry(), QRect(0, 0, 729, 33));

    EXPECT_FALSE(skin->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(skin->mask().contains(QPoint(1, 0)));
    EXPECT_FALSE(skin->mask().contains(QPoint(728, 300)));
    EXPECT_EQ(host->mask(), skin->mask());
}

TEST_F(KvoSkinTest, WithoutTitleBarLineTheFrameStaysAndTheSeparatorsGo) {
    open(mainWindowStore(), QSize(729, 576));
    skin->setTitleBarLine(false);
    const TwipsSurface& surface = skin->surface();
    EXPECT_EQ(surface.pixel(300, 33), surface.pixel(200, 33));
    EXPECT_NE(surface.pixel(300, 33), Shadow);
    EXPECT_NE(surface.pixel(300, 34), Highlight);
    EXPECT_EQ(surface.pixel(0, 300), FrameBlack);
    EXPECT_EQ(surface.pixel(2, 0), FrameBlack);
}

TEST_F(KvoSkinTest, AllThreeGlyphsPackFromTheRightWhenVisible) {
    open({}, QSize(400, 200));
    EXPECT_EQ(skin->SysButton(0)->x(), twipsToPixels(6000 - 500));
    EXPECT_EQ(skin->SysButton(1)->x(), twipsToPixels(6000 - 850));
    EXPECT_EQ(skin->SysButton(2)->x(), twipsToPixels(6000 - 1200));
}

}  // namespace
