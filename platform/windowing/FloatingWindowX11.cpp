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
// or splash anywhere in its list of types, and one of a fixed size, which would block the
// skin's own resize and maximise. A stacking window manager takes the first type of the
// list that it knows: normal, so that the window stays what it was there (openbox takes a
// dialog for one of all the program's windows, and opened the big screen beneath it). Asking for a
// native window makes the window's QWindow first, without its X11 window, which takes the types as
// it is then made; made at once, the window takes every request as before (Qt drops a close request
// to a QWindow not yet made).
void askToFloat(QWidget* window) {
    window->setAttribute(Qt::WA_NativeWindow);
    window->windowHandle()->setProperty(X11WindowTypes, NormalThenDialog);
    window->winId();
}
