#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "controls/button/KvoButton.h"
#include "controls/common/PropertyBag.h"
#include "controls/common/RoundRegion.h"
#include "controls/forms/Twips.h"
#include "platform/system/PreciseTimer.h"
#include "tests/support/Printers.h"

namespace {

const QColor Dark(19, 20, 21);
const QColor Grey(109, 110, 111);
const QColor Light(180, 181, 181);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// A point of the face that the centred caption does not cover.
const QPoint OnFace(5, 5);
// A point of the host window off the button.
const QPoint OffButton(150, 90);

struct Raised {
    QString event;
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;

    bool operator==(const Raised&) const = default;
};

void PrintTo(const Raised& raised, std::ostream* out) {
    *out << raised.event.toStdString() << "(" << raised.button << ", " << raised.shift << ", "
         << raised.x << ", " << raised.y << ")";
}

Raised click() { return {QStringLiteral("Click")}; }
Raised down(short button, float x, float y, short shift = 0) {
    return {QStringLiteral("MouseDown"), button, shift, x, y};
}
Raised up(short button, float x, float y) { return {QStringLiteral("MouseUp"), button, 0, x, y}; }

// A 1455 x 735 twip button (97 x 49 pixels) on a shown host window. Its leave-check
// timer never wakes on its own: the tests run each check with a cursor they place.
class KvoButtonTest : public ::testing::Test {
protected:
    // The program installs the factory of its controls' interfaces at start-up.
    static void SetUpTestSuite() { QAccessible::installFactory(&accessibleKvoButton); }
    static void TearDownTestSuite() { QAccessible::removeFactory(&accessibleKvoButton); }

    void SetUp() override {
        host.resize(160, 100);
        button = makeButton();
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // Qt drops a move to where the pointer already is, and the last test may have
        // left it on the button.
        moveTo(OffButton);
        leaveCheckAt(QPoint(-1, -1));
        recordEvents();
    }

    void TearDown() override {
        // QTest keeps the buttons it pressed; none may stay down for the next test.
        for (Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (QGuiApplication::mouseButtons() & held) {
                QTest::mouseRelease(window(), held, {}, OffButton);
            }
        }
    }

    KvoButton* makeButton() {
        auto* made = new KvoButton(&host);
        made->readProperties(PropertyBag());
        made->setGeometry(twipsRect(300, 300, 1455, 735));
        made->setCursorPosition([this] { return cursor; });
        timerOf(made)->setWake(PreciseTimer::Wake::Never);
        return made;
    }

    static PreciseTimer* timerOf(const KvoButton* of) {
        return of->findChild<PreciseTimer*>(QStringLiteral("Timer1"));
    }
    PreciseTimer* timer1() const { return timerOf(button); }
    QLabel* captions() const { return button->findChild<QLabel*>(QStringLiteral("Captions")); }
    QWindow* window() const { return host.windowHandle(); }
    bool hoverTracking() const { return timer1()->isEnabled(); }
    bool captionBold() const { return captions()->font().bold(); }
    qint64 faceKey() const { return button->surface().image().cacheKey(); }
    QColor pixel(int x, int y) const { return button->surface().pixel(x, y); }

    void leaveCheckAt(QPoint client, KvoButton* of = nullptr) {
        of = of ? of : button;
        cursor = of->mapToGlobal(client);
        emit timerOf(of)->timeout();
    }

    QPoint onButton(QPoint point) const { return button->mapTo(&host, point); }
    QPoint onCaption(QPoint point) const { return captions()->mapTo(&host, point); }
    void moveTo(QPoint inWindow) { QTest::mouseMove(window(), inWindow); }
    void press(QPoint inWindow, Qt::MouseButton which = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(window(), which, modifiers, inWindow);
    }
    void release(QPoint inWindow, Qt::MouseButton which = Qt::LeftButton) {
        QTest::mouseRelease(window(), which, {}, inWindow);
    }

    void recordEvents() {
        const auto record = [this](const char* name) {
            return [this, name](short& which, short& shift, float& x, float& y) {
                events.push_back({QLatin1String(name), which, shift, x, y});
            };
        };
        QObject::connect(button, &KvoButton::MouseDown, record("MouseDown"));
        QObject::connect(button, &KvoButton::MouseMove, record("MouseMove"));
        QObject::connect(button, &KvoButton::MouseUp, record("MouseUp"));
        QObject::connect(button, &KvoButton::Click, [this] { events.push_back(click()); });
    }

    std::vector<Raised> raisedExceptMoves() const {
        std::vector<Raised> raised;
        for (const Raised& event : events) {
            if (event.event != QLatin1String("MouseMove")) raised.push_back(event);
        }
        return raised;
    }

    QWidget host;
    KvoButton* button = nullptr;
    QPoint cursor;
    std::vector<Raised> events;
};

enum class Look { Normal, Hover, Pressed, Other };

void PrintTo(Look look, std::ostream* out) {
    constexpr const char* Names[] = {"normal", "hover", "pressed", "other"};
    *out << Names[static_cast<int>(look)];
}

// The looks differ in the frames along the left edge.
Look lookOf(const TwipsSurface& surface) {
    const auto column = [&](int x) { return surface.pixel(x, 20); };
    if (column(0) == Dark && column(1) == White && column(2) != White) return Look::Normal;
    if (column(0) == Grey && column(1) == Dark && column(2) == White) return Look::Hover;
    if (column(0) == Dark && column(1) == Light && column(2) == Dark && column(3) == White) {
        return Look::Pressed;
    }
    return Look::Other;
}

struct LookPixels {
    Look look;
    std::vector<std::pair<QPoint, QColor>> pixels;
};

void PrintTo(const LookPixels& row, std::ostream* out) { PrintTo(row.look, out); }

class KvoButtonLookTest : public KvoButtonTest, public ::testing::WithParamInterface<LookPixels> {
protected:
    void show(Look look) {
        if (look == Look::Hover) moveTo(onButton(OnFace));
        if (look == Look::Pressed) press(onButton(OnFace));
    }
};

// The frames of each look on all four sides, its corner pixels, and the gradient's
// colour on pixel row 30, decided by the last line that falls on it.
TEST_P(KvoButtonLookTest, DrawsItsFramesCornersAndGradient) {
    show(GetParam().look);
    ASSERT_EQ(lookOf(button->surface()), GetParam().look);
    for (const auto& [at, color] : GetParam().pixels) {
        EXPECT_EQ(pixel(at.x(), at.y()), color) << at.x() << ", " << at.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, KvoButtonLookTest,
    ::testing::Values(LookPixels{Look::Normal,
                                 {{{0, 10}, Dark},   {{1, 10}, White},
                                  {{95, 10}, Dark},  {{94, 10}, White},
                                  {{50, 0}, Dark},   {{50, 1}, White},
                                  {{50, 47}, Dark},  {{50, 46}, White},
                                  {{2, 0}, Black},   {{1, 1}, Black},
                                  {{0, 2}, Black},   {{93, 0}, Black},
                                  {{94, 1}, Black},  {{95, 2}, Black},
                                  {{96, 3}, Black},  {{2, 47}, Black},
                                  {{0, 45}, Black},  {{93, 47}, Black},
                                  {{96, 44}, Black}, {{50, 30}, QColor(198, 198, 198)}}},
                      LookPixels{Look::Hover,
                                 {{{0, 10}, Grey},
                                  {{1, 10}, Dark},
                                  {{2, 10}, White},
                                  {{95, 10}, Grey},
                                  {{94, 10}, Dark},
                                  {{93, 10}, White},
                                  {{2, 0}, Grey},
                                  {{1, 1}, Dark},
                                  {{96, 3}, Black},
                                  {{96, 44}, Black},
                                  {{50, 30}, QColor(212, 212, 212)}}},
                      LookPixels{Look::Pressed,
                                 {{{0, 10}, Dark},
                                  {{1, 10}, Light},
                                  {{2, 10}, Dark},
                                  {{3, 10}, White},
                                  {{95, 10}, Dark},
                                  {{94, 10}, Light},
                                  {{93, 10}, Dark},
                                  {{92, 10}, White},
                                  {{2, 0}, Black},
                                  {{1, 1}, Black},
                                  {{0, 2}, Black},
                                  {{96, 3}, Black},
                                  {{50, 30}, QColor(168, 168, 168)}}}));

TEST_F(KvoButtonTest, ANewInstanceReadsCapionInWindowTextOnTheDefaultFace) {
    auto* fresh = new KvoButton(&host);
    fresh->initProperties();
    fresh->show();
    EXPECT_EQ(fresh->size(), QSize(90, 27));
    EXPECT_EQ(fresh->Caption(), "Capion");
    EXPECT_EQ(fresh->CaptionColor(), 0x80000008u);
    const auto* label = fresh->findChild<QLabel*>(QStringLiteral("Captions"));
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(fresh->BackColor(), KvoButton::DefaultBackColor);
    EXPECT_TRUE(fresh->isEnabled());
    EXPECT_EQ(lookOf(fresh->surface()), Look::Normal);
    EXPECT_EQ(fresh->surface().pixel(50, 5), QColor(236, 236, 236));

    PropertyBag written;
    fresh->writeProperties(written);
    EXPECT_EQ(written.values(),
              (QVariantMap{{"Caption", "Capion"}, {"CaptionColor", qlonglong{0x80000008}}}));
}

// The rounded region follows the size, and the face is drawn again at the new size.
TEST_F(KvoButtonTest, EverySizeGetsItsRoundedRegionAndAFullRepaint) {
    EXPECT_EQ(button->mask(), roundRectRegion(97, 49, 5, 5));
    moveTo(onButton(OnFace));
    button->resize(57, 33);
    EXPECT_EQ(button->mask(), roundRectRegion(57, 33, 5, 5));
    EXPECT_EQ(lookOf(button->surface()), Look::Normal);
    EXPECT_EQ(pixel(55, 10), Dark);
}

TEST_F(KvoButtonTest, AFlatFaceForABaseColourWithAZeroChannel) {
    button->setBackColor(255);
    for (int y : {3, 20, 40, 45}) EXPECT_EQ(pixel(50, y), QColor(255, 0, 0)) << y;
}

// Setting the same base colour still repaints: the hover look gives way to the normal
// one, while hover tracking stays as it was.
TEST_F(KvoButtonTest, SettingTheSameBackColorRepaints) {
    moveTo(onButton(OnFace));
    ASSERT_EQ(lookOf(button->surface()), Look::Hover);
    button->setBackColor(button->BackColor());
    EXPECT_EQ(lookOf(button->surface()), Look::Normal);
    EXPECT_TRUE(hoverTracking());
}

TEST_F(KvoButtonTest, ACaptionKeepsItsLeftEdgeUntilTheNextFullRepaint) {
    button->setCaption(QStringLiteral("开始计时"));
    button->setBackColor(button->BackColor());
    const int left = captions()->x();
    const int longWidth = captions()->width();

    button->setCaption(QStringLiteral("继续"));
    EXPECT_LT(captions()->width(), longWidth);
    EXPECT_EQ(captions()->x(), left);

    button->setBackColor(button->BackColor());
    EXPECT_EQ(captions()->x(), static_cast<int>(std::nearbyint((97 - captions()->width()) / 2.0)));
    EXPECT_EQ(captions()->y(), static_cast<int>(std::nearbyint((49 - captions()->height()) / 2.0)));
}

struct Layout {
    const char* name;
    QVariantMap stored;
    QString caption;
    std::uint32_t captionColor;
    std::uint32_t backColor;
    bool enabled;
    QVariantMap written;
};

void PrintTo(const Layout& row, std::ostream* out) { *out << row.name; }

class KvoButtonLayoutTest : public KvoButtonTest, public ::testing::WithParamInterface<Layout> {};

// Reading applies every key through its property; writing gives back exactly the values
// that differ from their defaults, under the keys' own spelling.
TEST_P(KvoButtonLayoutTest, ReadsAndWritesItsFourKeys) {
    const Layout row = GetParam();
    button->readProperties(PropertyBag(row.stored));
    EXPECT_EQ(button->Caption(), row.caption);
    EXPECT_EQ(button->CaptionColor(), row.captionColor);
    EXPECT_EQ(button->BackColor(), row.backColor);
    EXPECT_EQ(button->isEnabled(), row.enabled);

    PropertyBag written;
    button->writeProperties(written);
    EXPECT_EQ(written.values(), row.written);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, KvoButtonLayoutTest,
    ::testing::Values(
        Layout{"Empty", {}, "Button", 0, KvoButton::DefaultBackColor, true, {}},
        Layout{
            "AllDefaults",
            {{"enabled", -1}, {"caption", "Button"}, {"backcolor", 16053492}, {"captioncolor", 0}},
            "Button",
            0,
            KvoButton::DefaultBackColor,
            true,
            {}},
        Layout{"StartButton",
               {{"caption", "开始计时"}, {"captioncolor", 255}},
               "开始计时",
               255,
               KvoButton::DefaultBackColor,
               true,
               {{"Caption", "开始计时"}, {"CaptionColor", qlonglong{255}}}},
        Layout{"HiddenStopButton",
               {{"caption", "停止计时"}, {"captioncolor", 255}, {"enabled", 0}},
               "停止计时",
               255,
               KvoButton::DefaultBackColor,
               false,
               {{"Enabled", 0}, {"Caption", "停止计时"}, {"CaptionColor", qlonglong{255}}}},
        Layout{"SystemColourAndOwnBase",
               {{"CAPTION", "计次(单次)"},
                {"CaptionColor", qlonglong{-2147483640}},
                {"BackColor", 8421504}},
               "计次(单次)",
               0x80000008,
               8421504,
               true,
               {{"Caption", "计次(单次)"},
                {"BackColor", qlonglong{8421504}},
                {"CaptionColor", qlonglong{0x80000008}}}}));

// The caption is read before the base colour, so the colour's repaint centres it.
TEST_F(KvoButtonTest, ReadingCentresTheStoredCaption) {
    button->readProperties(PropertyBag(QVariantMap{{"caption", "显示/隐藏记录"}}));
    EXPECT_EQ(captions()->text(), "显示/隐藏记录");
    EXPECT_EQ(captions()->x(), static_cast<int>(std::nearbyint((97 - captions()->width()) / 2.0)));
}

// The toolkit's double click: press, release, click, double click, release. The double
// click presses again with (1, 0, 0, 0), and clicks again only on the face.
TEST_F(KvoButtonTest, DoubleClickOnTheFace) {
    QTest::mouseDClick(window(), Qt::LeftButton, {}, onButton(OnFace));
    const std::vector<Raised> expected{down(1, 75, 75), up(1, 75, 75), click(),
                                       down(1, 0, 0),   click(),       up(1, 75, 75)};
    EXPECT_EQ(raisedExceptMoves(), expected);
}

// The release's full repaint centres the caption with its bold width, so the caption
// has moved by the last release; each event reports where the caption was then.
TEST_F(KvoButtonTest, DoubleClickOnTheCaptionInItsOwnCoordinates) {
    const QPoint at = onCaption(QPoint(2, 3));
    QTest::mouseDClick(window(), Qt::LeftButton, {}, at);
    const QPoint last = at - onCaption(QPoint(0, 0));
    const std::vector<Raised> expected{down(1, 30, 45), up(1, 30, 45), click(), down(1, 0, 0),
                                       up(1, static_cast<float>(pixelsToTwips(last.x())),
                                          static_cast<float>(pixelsToTwips(last.y())))};
    EXPECT_EQ(raisedExceptMoves(), expected);
}

TEST_F(KvoButtonTest, APressAtTheCaptionsCornerReportsZeroWhereverTheCaptionIs) {
    ASSERT_GT(captions()->x(), 0);
    press(onCaption(QPoint(0, 0)));
    release(onCaption(QPoint(0, 0)));
    EXPECT_EQ(raisedExceptMoves(), (std::vector<Raised>{down(1, 0, 0), up(1, 0, 0), click()}));
}

struct Press {
    Qt::MouseButton which;
    Qt::KeyboardModifiers modifiers;
    short button;
    short shift;
};

// Each row's name is its own, so that CTest lists every row once.
void PrintTo(const Press& row, std::ostream* out) {
    *out << "button " << row.button;
    if (row.shift != 0) *out << " shift " << row.shift;
}

class KvoButtonPressTest : public KvoButtonTest, public ::testing::WithParamInterface<Press> {};

// Every mouse button presses the button alike; only the left one clicks.
TEST_P(KvoButtonPressTest, AnyButtonRaisesMouseDownAndShowsThePressedLook) {
    const Press row = GetParam();
    press(onButton(OnFace), row.which, row.modifiers);
    EXPECT_EQ(raisedExceptMoves(), (std::vector<Raised>{down(row.button, 75, 75, row.shift)}));
    EXPECT_EQ(lookOf(button->surface()), Look::Pressed);
    EXPECT_TRUE(captionBold());

    release(onButton(OnFace), row.which);
    EXPECT_EQ(lookOf(button->surface()), Look::Hover);
    EXPECT_FALSE(captionBold());
    EXPECT_EQ(events.back().event, row.button == 1 ? "Click" : "MouseUp");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, KvoButtonPressTest,
    ::testing::Values(Press{Qt::LeftButton, {}, 1, 0}, Press{Qt::RightButton, {}, 2, 0},
                      Press{Qt::MiddleButton, {}, 4, 0},
                      Press{Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 1, 3}));

TEST_F(KvoButtonTest, HandlersReceiveTheArgumentsByReference) {
    QObject::connect(button, &KvoButton::MouseDown, [](short& which, short&, float& x, float&) {
        which = 9;
        x = -1;
    });
    std::vector<Raised> seen;
    QObject::connect(button, &KvoButton::MouseDown,
                     [&seen](short& which, short& shift, float& x, float& y) {
                         seen.push_back({QStringLiteral("MouseDown"), which, shift, x, y});
                     });
    press(onButton(OnFace));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().button, 9);
    EXPECT_EQ(seen.front().x, -1);
}

// The hover look is drawn when the pointer enters; the moves that follow draw nothing,
// so a pressed look stays for as long as the pointer stays.
TEST_F(KvoButtonTest, MovesWhileTrackingDrawNothing) {
    moveTo(onButton(OnFace));
    EXPECT_EQ(lookOf(button->surface()), Look::Hover);
    EXPECT_TRUE(hoverTracking());
    qint64 drawn = faceKey();
    moveTo(onButton(QPoint(8, 30)));
    EXPECT_EQ(faceKey(), drawn);

    press(onButton(QPoint(8, 30)));
    drawn = faceKey();
    QTest::mouseMove(window(), onButton(QPoint(20, 12)));
    EXPECT_EQ(faceKey(), drawn);
    EXPECT_EQ(lookOf(button->surface()), Look::Pressed);
}

TEST_F(KvoButtonTest, AButtonCreatedUnderThePointerShowsNoHoverUntilThePointerLeft) {
    auto* fresh = makeButton();
    fresh->move(20, 70);
    fresh->resize(60, 25);
    fresh->show();
    const QPoint onFresh = fresh->mapTo(&host, QPoint(4, 4));
    moveTo(onFresh);
    EXPECT_EQ(lookOf(fresh->surface()), Look::Normal);
    EXPECT_TRUE(timerOf(fresh)->isEnabled());

    leaveCheckAt(QPoint(-1, 4), fresh);
    EXPECT_FALSE(timerOf(fresh)->isEnabled());
    moveTo(fresh->mapTo(&host, QPoint(5, 4)));
    EXPECT_EQ(lookOf(fresh->surface()), Look::Hover);
}

struct LeaveCheck {
    QPoint cursor;
    bool outside;
};

void PrintTo(const LeaveCheck& row, std::ostream* out) {
    *out << "(" << row.cursor.x() << ", " << row.cursor.y() << ")";
}

class KvoButtonLeaveTest : public KvoButtonTest,
                           public ::testing::WithParamInterface<LeaveCheck> {};

// Outside, the check restores the normal look, releases the bold caption and stops
// tracking; inside, it leaves everything as it is.
TEST_P(KvoButtonLeaveTest, RestoresTheNormalLookOnlyOutside) {
    moveTo(onButton(OnFace));
    press(onButton(OnFace));
    const qint64 pressed = faceKey();
    leaveCheckAt(GetParam().cursor);
    if (GetParam().outside) {
        EXPECT_EQ(lookOf(button->surface()), Look::Normal);
        EXPECT_FALSE(captionBold());
        EXPECT_FALSE(hoverTracking());
    } else {
        EXPECT_EQ(faceKey(), pressed);
        EXPECT_TRUE(captionBold());
        EXPECT_TRUE(hoverTracking());
    }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, KvoButtonLeaveTest,
                         ::testing::Values(LeaveCheck{{97, 10}, false}, LeaveCheck{{10, 49}, false},
                                           LeaveCheck{{0, 0}, false}, LeaveCheck{{-1, 10}, true},
                                           LeaveCheck{{10, -1}, true}, LeaveCheck{{98, 10}, true},
                                           LeaveCheck{{10, 50}, true}));

// Dragging off while pressed: the check restores the normal look, the next move outside
// (still delivered to the button) shows the hover look again, and the release leaves the
// hover look with a normal caption.
TEST_F(KvoButtonTest, PressThenDragOff) {
    moveTo(onButton(OnFace));
    press(onButton(OnFace));
    leaveCheckAt(QPoint(120, 60));
    EXPECT_EQ(lookOf(button->surface()), Look::Normal);
    EXPECT_FALSE(captionBold());

    QTest::mouseMove(window(), QPoint(140, 80));
    EXPECT_EQ(lookOf(button->surface()), Look::Hover);
    EXPECT_TRUE(hoverTracking());

    release(QPoint(140, 80));
    EXPECT_EQ(lookOf(button->surface()), Look::Hover);
    EXPECT_FALSE(captionBold());
    EXPECT_EQ(raisedExceptMoves(), (std::vector<Raised>{down(1, 75, 75), up(1, 1800, 900)}));
}

// A release after the leave check gave up tracking, with no move since, still leaves the
// hover look, and nothing takes it away until the pointer has come back and left again.
TEST_F(KvoButtonTest, AReleaseAfterTheLeaveCheckKeepsTheHoverLookUntilThePointerComesAndGoes) {
    moveTo(onButton(OnFace));
    press(onButton(OnFace));
    leaveCheckAt(QPoint(120, 60));
    release(onButton(OnFace));
    EXPECT_EQ(lookOf(button->surface()), Look::Hover);
    EXPECT_FALSE(hoverTracking());

    moveTo(onButton(QPoint(8, 30)));
    EXPECT_EQ(lookOf(button->surface()), Look::Hover);
    EXPECT_TRUE(hoverTracking());
    leaveCheckAt(QPoint(120, 60));
    EXPECT_EQ(lookOf(button->surface()), Look::Normal);
}

TEST_F(KvoButtonTest, ADisabledButtonRaisesNothingAndKeepsItsFace) {
    button->setEnabled(false);
    EXPECT_FALSE(captions()->isEnabled());
    const qint64 drawn = faceKey();
    for (const QPoint& at : {onButton(OnFace), onCaption(QPoint(2, 2))}) {
        moveTo(at);
        press(at, Qt::LeftButton);
        release(at, Qt::LeftButton);
        QTest::mouseDClick(window(), Qt::LeftButton, {}, at);
        press(at, Qt::RightButton);
        release(at, Qt::RightButton);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(faceKey(), drawn);
    EXPECT_FALSE(hoverTracking());

    PropertyBag written;
    button->writeProperties(written);
    EXPECT_EQ(written.values(), (QVariantMap{{"Enabled", 0}}));
}

TEST_F(KvoButtonTest, ADisabledHostDoesNotChangeTheStoredEnabledState) {
    host.setEnabled(false);
    PropertyBag written;
    button->writeProperties(written);
    EXPECT_TRUE(written.values().isEmpty());
    host.setEnabled(true);
}

TEST_F(KvoButtonTest, AnnouncedAsAPushButtonNamedByItsCaption) {
    button->setCaption(QStringLiteral("开始计时"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "开始计时");
    // The caption label is the name, not a second text to read.
    EXPECT_EQ(accessible->childCount(), 0);
}

// Space and Delete are the program's shortcuts in every window: no part of the button
// may take the keyboard focus, where a key would reach it as well.
TEST_F(KvoButtonTest, TakesNoKeyboardFocus) {
    QList<QWidget*> parts = button->findChildren<QWidget*>();
    parts << button;
    for (const QWidget* part : parts) {
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus) << part->objectName().toStdString();
    }
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->state().focusable);
}

struct PressAction {
    const char* name;
    std::function<void(KvoButton&)> prepare;
    bool disabled;
    bool invisible;
    QStringList actions;
    // What a left click at the centre raises, by name.
    QStringList raised;
};

void PrintTo(const PressAction& row, std::ostream* out) { *out << row.name; }

class KvoButtonPressActionTest : public KvoButtonTest,
                                 public ::testing::WithParamInterface<PressAction> {
protected:
    // A button in the state of the row in place of the fixture's, recorded afresh.
    void replaceButton() {
        delete button;
        events.clear();
        button = makeButton();
        button->show();
        GetParam().prepare(*button);
        recordEvents();
    }

    QStringList raisedNames() const {
        QStringList names;
        for (const Raised& event : raisedExceptMoves()) names << event.event;
        return names;
    }
};

// A screen reader's press raises what a real left click at the button's centre raises,
// with the same arguments and in the same order: nothing where no click could reach the
// button, and what a click raises when the button's own MouseDown handler disables or
// hides it.
TEST_P(KvoButtonPressActionTest, RaisesWhatALeftClickAtTheCentreRaises) {
    const PressAction& row = GetParam();
    replaceButton();
    QTest::mouseClick(window(), Qt::LeftButton, {}, onButton(button->rect().center()));
    const std::vector<Raised> clicked = raisedExceptMoves();
    EXPECT_EQ(raisedNames(), row.raised);

    replaceButton();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->state().disabled, row.disabled);
    EXPECT_EQ(accessible->state().invisible, row.invisible);
    EXPECT_EQ(accessible->actionInterface()->actionNames(), row.actions);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(raisedExceptMoves(), clicked);
}

INSTANTIATE_TEST_SUITE_P(
    States, KvoButtonPressActionTest,
    ::testing::Values(
        PressAction{"enabled",
                    [](KvoButton&) {},
                    false,
                    false,
                    {QAccessibleActionInterface::pressAction()},
                    {"MouseDown", "MouseUp", "Click"}},
        PressAction{"disabled", [](KvoButton& b) { b.setEnabled(false); }, true, false, {}, {}},
        PressAction{"hidden", [](KvoButton& b) { b.hide(); }, false, true, {}, {}},
        PressAction{"disabledByItsMouseDown",
                    [](KvoButton& b) {
                        QObject::connect(&b, &KvoButton::MouseDown, &b,
                                         [&b] { b.setEnabled(false); });
                    },
                    false,
                    false,
                    {QAccessibleActionInterface::pressAction()},
                    {"MouseDown"}},
        PressAction{"hiddenByItsMouseDown",
                    [](KvoButton& b) {
                        QObject::connect(&b, &KvoButton::MouseDown, &b, [&b] { b.hide(); });
                    },
                    false,
                    false,
                    {QAccessibleActionInterface::pressAction()},
                    {"MouseDown", "MouseUp", "Click"}}));

// The pointer need not be on the button when a screen reader presses it: the press
// leaves the hover look only where the pointer is.
TEST_F(KvoButtonTest, APressLeavesTheLookThatThePointerCalls) {
    QAccessibleActionInterface* action =
        QAccessible::queryAccessibleInterface(button)->actionInterface();
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lookOf(button->surface()), Look::Normal);
    EXPECT_FALSE(captionBold());

    cursor = button->mapToGlobal(OnFace);
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lookOf(button->surface()), Look::Hover);
}

}  // namespace
