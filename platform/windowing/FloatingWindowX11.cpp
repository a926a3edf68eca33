#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "FloatingWindow.h"

namespace {

// Qt writes a window's _NET_WM_WINDOW_TYPE from its flags each time they change, led by the
// types that this property of the window names (Qt's X11 window types: 0x1 normal, 0x80
// dialog).
constexpr char X11WindowTypes[] = "_q_xcb_wm_window_type";
constexpr int NormalThenDialog = 0x1 | 0x80;

}  // namespace

// i3 and sway (for X11 windows) float a window that has the type dialog, utility, toolbar
// or splash anywhere in its list of types. They also float a window of a fixed size, but
// that would block the skin's own resize and maximise. A stacking window manager takes the
// first type in the list that it knows. That type is normal, so the window stays an
// ordinary window there. (Openbox treats a dialog as belonging to all of the program's
// windows, and opened the big screen beneath it.)
// Asking for a native window first makes the window's QWindow without its X11 window, so
// the X11 window gets the types when it is made. It is then made at once, so that the
// window takes every request as before: Qt drops a close request to a QWindow that has no
// native window yet.
void askToFloat(QWidget* window) {
    window->setAttribute(Qt::WA_NativeWindow);
    window->windowHandle()->setProperty(X11WindowTypes, NormalThenDialog);
    window->winId();
}
