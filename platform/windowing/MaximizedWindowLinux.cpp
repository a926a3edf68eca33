#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "MaximizedWindow.h"

namespace {

// A Wayland client cannot place its windows or choose the output they open on. Only a
// full-screen window can name its output, and only when it is mapped. Qt names the screen
// that the widget's geometry lies on, whatever screen the widget was given, so the
// geometry is moved to that screen too.
void showFullScreenOn(QWidget* window, QScreen* screen) {
    if (window->isVisible()) window->hide();
    window->setScreen(screen);
    window->setGeometry(screen->geometry());
    window->showFullScreen();
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the X11 window manager maximises windows, as it says among the hints it supports
// on the root window. Tiling window managers do not (i3): a window asking for it would
// stay as large as it made itself, and where it goes is theirs to decide.
bool windowManagerMaximises() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return true;
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    const xcb_atom_t maximised = atomNamed(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, UINT32_MAX / 4),
            nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_ATOM) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto* end = atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t);
    return std::find(atoms, end, maximised) != end;
}

}  // namespace

// The window manager maximises a window on the screen the window is on, so the window is
// put there first, over the whole of the screen's available area. Where it does not
// maximise at all, the window covers the screen as a full-screen one: a tiling window
// manager places a floating window where it sees fit, not quite where it asked to be.
void showMaximizedWindow(QWidget* window, QScreen* screen) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        showFullScreenOn(window, screen);
        return;
    }
    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    window->setGeometry(screen->availableGeometry());
    if (windowManagerMaximises()) {
        window->showMaximized();
    } else {
        window->showFullScreen();
    }
}
