#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "tests/controls/common/TitledFrameHost.h"

// The skin and the window case on a real X display with a window manager, as on a
// desktop: each control's file runs the cases that both share on its host, with rows of
// its own.

inline const QColor DesktopWhite(255, 255, 255);

// A white backdrop over the whole screen, under the test's windows.
class X11Desktop {
public:
    // Fails unless the test runs on a real X display, under tests/support/with-x11.
    void show();

    std::unique_ptr<QWidget> backdrop;
};

// Opens the frame on the desktop, and waits until the window that holds it is shown.
void openOnDesktop(TitledFrameHost& host, const QVariantMap& stored = {}, QSize size = {});

// Real pointer input through the X server, as a user gives it, so that the window
// manager takes part.
void xdotool(const QStringList& arguments);
QString number(int value);

// Where a frame is dragged by its title: how it is placed on the desktop, the point of
// it that the drag grips, and whether it is a window of its own there.
struct TitleDragPlace {
    const char* name;
    std::function<void(TitledFrameHost&)> place;
    QPoint grip;
    bool window;
};

inline void PrintTo(const TitleDragPlace& row, std::ostream* out) { *out << row.name; }

class TitleDragX11Test : public TitledFrameTest<TitleDragPlace> {
protected:
    void SetUp() override;

    X11Desktop desktop;
};
