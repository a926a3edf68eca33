#include "tests/controls/common/TitledFrameX11Cases.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

void X11Desktop::show() {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "run under tests/support/with-x11";
    backdrop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    backdrop->setPalette(QPalette(DesktopWhite));
    backdrop->setAutoFillBackground(true);
    backdrop->setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop.get()));
}

void openOnDesktop(TitledFrameHost& host, const QVariantMap& stored, QSize size) {
    host.open(stored, size);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.frame()->window()));
}

void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << "xdotool failed";
}

QString number(int value) { return QString::number(value); }

void TitleDragX11Test::SetUp() {
    ASSERT_NO_FATAL_FAILURE(desktop.show());
    ASSERT_NO_FATAL_FAILURE(row().place(*host));
}

// The frame follows the mouse from the first move past the drag distance: a case in its
// container moves itself, a window is moved by the window manager, which may lose the
// step before it takes over.
TEST_P(TitleDragX11Test, ThePressedTitleMovesTheFrameWithTheMouse) {
    QWidget* moved = host->sized();
    const QPoint start = moved->pos();
    const QPoint grip = moved->mapToGlobal(row().grip);
    xdotool({QStringLiteral("mousemove"), number(grip.x()), number(grip.y())});
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->events.count("TitleMouseDown") == 1; }));
    for (int step = 1; step <= 4; ++step) {
        xdotool({QStringLiteral("mousemove"), number(grip.x() + 15 * step),
                 number(grip.y() + 10 * step)});
        // One pass of the event loop a step: the frame handles each move before the next,
        // as a user's moves come apart in time.
        QCoreApplication::processEvents();
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    const auto followed = [&] {
        const QPoint distance = moved->pos() - start;
        return distance.x() >= 45 && distance.x() <= 60 && distance.y() >= 30 && distance.y() <= 40;
    };
    EXPECT_TRUE(QTest::qWaitFor(followed))
        << "the frame is at " << moved->pos().x() << ", " << moved->pos().y();
    EXPECT_EQ(moved->isWindow(), row().window);
}
