#include <QMimeData>
#include <QTest>
#include <algorithm>

#include "CaseHost.h"
#include "controls/forms/Label.h"
#include "controls/forms/Twips.h"
#include "controls/wincase/CaseWindowBehaviour.h"
#include "tests/controls/common/TitledFramePropertyCases.h"

namespace {

const QColor Base(255, 224, 192);

class KvoWinCaseTest : public CaseHostTest {};

QColor textColour(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

TEST_F(KvoWinCaseTest, ANewInstanceHasItsDefaultsAndItsDesignLook) {
    QWidget window;
    KvoWinCase fresh(&window);
    fresh.initProperties();
    EXPECT_TRUE(fresh.MoveTo());
    EXPECT_TRUE(fresh.ChangeSize());
    EXPECT_FALSE(fresh.Bytopwin());
    EXPECT_EQ(fresh.ArrayStyle(), 4);
    EXPECT_EQ(fresh.BackColor(), 12640511u);
    EXPECT_EQ(fresh.Caption(), QStringLiteral("Caption"));
    EXPECT_TRUE(fresh.MinButton());
    EXPECT_TRUE(fresh.EndButton());
    EXPECT_TRUE(fresh.Enabled());
    EXPECT_EQ(fresh.CaptionColor(), 0x80000008u);
    EXPECT_EQ(fresh.Minexit(0)->text(), KvoWinCase::ExpandedGlyph);
    EXPECT_EQ(fresh.Minexit(1)->text(), KvoWinCase::CloseGlyph);
    EXPECT_EQ(fresh.Width(), 3480);
    EXPECT_EQ(fresh.Height(), 2280);
    EXPECT_EQ(fresh.Title()->geometry(), QRect(0, 0, 201, 33));
    EXPECT_EQ(fresh.parentWidget(), &window);

    // Only the caption's colour is stored, so the title buttons come back in it.
    PropertyBag saved;
    fresh.writeProperties(saved);
    EXPECT_EQ(saved.values().keys(), QStringList{QStringLiteral("CaptionColor")});
    KvoWinCase loaded(&window);
    loaded.readProperties(saved);
    EXPECT_EQ(loaded.CaptionColor(), 0x80000008u);
    EXPECT_EQ(textColour(loaded.Minexit(0)), textColour(fresh.Captions()));
    EXPECT_EQ(textColour(loaded.Minexit(1)), textColour(fresh.Captions()));
}

TEST_F(KvoWinCaseTest, LoadingWithoutCaptionColorMakesTheTitleBlack) {
    open({{QStringLiteral("caption"), QStringLiteral("窗口")}});
    EXPECT_EQ(windowCase->CaptionColor(), 0u);
    EXPECT_EQ(textColour(windowCase->Captions()), QColor(0, 0, 0));
    EXPECT_EQ(textColour(windowCase->Minexit(0)), QColor(0, 0, 0));
    EXPECT_EQ(textColour(windowCase->Minexit(1)), QColor(0, 0, 0));
    EXPECT_EQ(windowCase->Caption(), QStringLiteral("窗口"));
    EXPECT_EQ(windowCase->windowTitle(), QStringLiteral("窗口"));
    EXPECT_FALSE(windowCase->isWindow());

    PropertyBag saved;
    windowCase->writeProperties(saved);
    EXPECT_EQ(saved.values().keys(), QStringList{QStringLiteral("Caption")});
}

TEST_F(KvoWinCaseTest, StoredKeysAreReadAndWrittenInAnyCase) {
    const QVariantMap stored{
        {QStringLiteral("ENABLED"), 0},          {QStringLiteral("backcolor"), 255},
        {QStringLiteral("CaptionColor"), 65280}, {QStringLiteral("arraystyle"), 2},
        {QStringLiteral("minbutton"), 0},        {QStringLiteral("EndButton"), 0},
        {QStringLiteral("changesize"), 0},       {QStringLiteral("moveto"), 0}};
    open(stored);
    EXPECT_FALSE(windowCase->Enabled());
    EXPECT_FALSE(windowCase->Captions()->isEnabled());
    EXPECT_EQ(windowCase->BackColor(), 255u);
    EXPECT_EQ(windowCase->CaptionColor(), 65280u);
    EXPECT_EQ(windowCase->ArrayStyle(), 2);
    EXPECT_FALSE(windowCase->MinButton());
    EXPECT_FALSE(windowCase->EndButton());
    EXPECT_FALSE(windowCase->ChangeSize());
    EXPECT_FALSE(windowCase->MoveTo());

    PropertyBag saved;
    windowCase->writeProperties(saved);
    EXPECT_EQ(saved.values().size(), stored.size());
    EXPECT_EQ(saved.readInt(QStringLiteral("backcolor"), 0), 255);
    EXPECT_EQ(saved.readBool(QStringLiteral("MoveTo"), true), false);
}

// The lightness of the darkest pixel of a label as it shows.
int darkestGrey(QWidget* label) {
    const QImage shown = label->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    }
    return darkest;
}

// A disabled case greys its caption, as a disabled button does, whatever its colour.
TEST_F(KvoWinCaseTest, ADisabledCaseGreysItsCaption) {
    open({{QStringLiteral("caption"), QStringLiteral("窗口 Caption")}});
    ASSERT_EQ(windowCase->CaptionColor(), 0u);
    EXPECT_LT(darkestGrey(windowCase->Captions()), 60);
    windowCase->setEnabled(false);
    EXPECT_GT(darkestGrey(windowCase->Captions()), 100);
    windowCase->setEnabled(true);
    EXPECT_LT(darkestGrey(windowCase->Captions()), 60);
}

// A write that changes the look lays the case out.
INSTANTIATE_TEST_SUITE_P(
    Case, PropertyWriteTest,
    ::testing::Combine(
        onHost<CaseHost>(),
        ::testing::Values(
            PropertyWrite{"ArrayStyle", on<KvoWinCase>([](KvoWinCase& c) { c.setArrayStyle(4); }),
                          1},
            PropertyWrite{"BackColorTwice", on<KvoWinCase>([](KvoWinCase& c) {
                              c.setBackColor(12640511);
                              c.setBackColor(12640511);
                          }),
                          2},
            PropertyWrite{"MinButton", on<KvoWinCase>([](KvoWinCase& c) { c.setMinButton(true); }),
                          1},
            PropertyWrite{"EndButton", on<KvoWinCase>([](KvoWinCase& c) { c.setEndButton(true); }),
                          1},
            PropertyWrite{"CaptionColor",
                          on<KvoWinCase>([](KvoWinCase& c) { c.setCaptionColor(255); }), 0},
            PropertyWrite{
                "Caption",
                on<KvoWinCase>([](KvoWinCase& c) { c.setCaption(QStringLiteral("标题")); }), 0},
            PropertyWrite{"Enabled", on<KvoWinCase>([](KvoWinCase& c) { c.setEnabled(false); }), 0},
            PropertyWrite{"ChangeSize",
                          on<KvoWinCase>([](KvoWinCase& c) { c.setChangeSize(false); }), 0},
            PropertyWrite{"MoveTo", on<KvoWinCase>([](KvoWinCase& c) { c.setMoveTo(false); }), 0},
            PropertyWrite{"BytopwinFalse",
                          on<KvoWinCase>([](KvoWinCase& c) { c.setBytopwin(false); }), 0})),
    RowName());

// The designed case, 232 x 152 pixels: bands that darken downwards and leave every
// fourth pixel row in the base colour, the groove under the title strip, the frame.
TEST_F(KvoWinCaseTest, PaintsBandsGrooveAndFrame) {
    open();
    const TwipsSurface& surface = windowCase->surface();
    ASSERT_EQ(surface.size(), QSize(232, 152));
    EXPECT_EQ(surface.pixel(100, 7), Base);                     // line 5, at 100 twips
    EXPECT_EQ(surface.pixel(100, 8), QColor(254, 223, 191));    // line 6
    EXPECT_EQ(surface.pixel(100, 10), Base);                    // crossed by no line
    EXPECT_EQ(surface.pixel(100, 148), QColor(244, 213, 181));  // line 111, 2220 twips
    EXPECT_EQ(surface.pixel(100, 34), QColor(100, 100, 100));
    EXPECT_EQ(surface.pixel(100, 35), QColor(200, 200, 200));
    EXPECT_EQ(surface.pixel(1, 80), QColor(0, 0, 0));
    EXPECT_EQ(surface.pixel(230, 80), QColor(0, 0, 0));
}

TEST_F(KvoWinCaseTest, WithoutBandsTheBaseColourShowsUnderTheFrame) {
    open({{QStringLiteral("ArrayStyle"), 0}, {QStringLiteral("BackColor"), 255}});
    EXPECT_EQ(windowCase->surface().pixel(100, 100), QColor(255, 0, 0));
    EXPECT_EQ(windowCase->surface().pixel(1, 100), QColor(0, 0, 0));
}

struct LayoutRow {
    const char* name;
    bool minButton;
    bool endButton;
    int rollLeft;
    int closeLeft;
};

void PrintTo(const LayoutRow& row, std::ostream* out) { *out << row.name; }

class TitleLayoutTest : public CaseHostTest, public ::testing::WithParamInterface<LayoutRow> {};

// A case 4500 twips wide; the caption sits 200 twips in, the buttons at its top.
TEST_P(TitleLayoutTest, PlacesTheCaptionAndTheTitleButtons) {
    open({{QStringLiteral("MinButton"), GetParam().minButton ? -1 : 0},
          {QStringLiteral("EndButton"), GetParam().endButton ? -1 : 0}},
         QSize(300, 160));
    Label* captions = windowCase->Captions();
    const int top = twipsToPixels(495.0 / 2 - pixelsToTwips(captions->height()) / 2.0);
    EXPECT_EQ(captions->pos(), QPoint(twipsToPixels(200), top));
    EXPECT_EQ(windowCase->Minexit(0)->pos(), QPoint(GetParam().rollLeft, top));
    EXPECT_EQ(windowCase->Minexit(1)->pos(), QPoint(GetParam().closeLeft, top));
    EXPECT_EQ(windowCase->Title()->geometry(), QRect(0, 0, 300, 33));
}

// With the roll button alone the hidden close button stays where the layout before
// its hiding put it, on the designed width of 3480 twips.
INSTANTIATE_TEST_SUITE_P(Visibility, TitleLayoutTest,
                         ::testing::Values(LayoutRow{"RollOnly", true, false, 267, 199},
                                           LayoutRow{"Both", true, true, 240, 267},
                                           LayoutRow{"CloseOnly", false, true, 240, 267}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(KvoWinCaseTest, AHostSizeInPixelsBecomesTheSizeInTwips) {
    open();
    windowCase->resize(300, 200);
    EXPECT_EQ(windowCase->Width(), 4500);
    EXPECT_EQ(windowCase->Height(), 3000);
    EXPECT_EQ(windowCase->surface().size(), QSize(300, 200));
    EXPECT_EQ(events.count("Resize"), 1);

    // A size in twips shows to the nearest pixel and reads back as set.
    windowCase->setWidth(2050);
    EXPECT_EQ(windowCase->Width(), 2050);
    EXPECT_EQ(windowCase->width(), 137);
    windowCase->setHeight(-15);
    EXPECT_EQ(windowCase->Height(), 3000);
    EXPECT_EQ(events.count("Resize"), 2);
}

TEST_F(KvoWinCaseTest, WhileRollingASizeChangeMovesTheTitleButPaintsNothing) {
    open();
    const QImage before = windowCase->surface().image();
    QTest::mouseClick(windowCase->Minexit(0), Qt::LeftButton);
    ASSERT_TRUE(windowCase->rolling());
    windowCase->setWidth(4500);
    windowCase->setBackColor(255);
    EXPECT_EQ(windowCase->surface().image(), before);
    EXPECT_EQ(windowCase->Title()->width(), 300);
    EXPECT_EQ(windowCase->Minexit(1)->x(), twipsToPixels(4000));
    EXPECT_EQ(events.count("Resize"), 0);
}

TEST_F(KvoWinCaseTest, ADropRaisesOLEDragDropWithItsArguments) {
    open();
    QMimeData data;
    QDragEnterEvent enter(QPoint(10, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(windowCase, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    const QMimeData* received = nullptr;
    std::vector<float> position;
    QObject::connect(windowCase, &KvoWinCase::OLEDragDrop,
                     [&](const QMimeData*& dropped, std::int32_t&, std::int16_t& button,
                         std::int16_t& shift, float& x, float& y) {
                         received = dropped;
                         position = {float(button), float(shift), x, y};
                     });
    QApplication::sendEvent(windowCase, &drop);
    EXPECT_EQ(received, &data);
    EXPECT_EQ(position, (std::vector<float>{1, 1, 150, 300}));
}

}  // namespace
