#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "KeyRepeat.h"

// The XKB header names a field "explicit", a word that C++ reserves.
#define explicit explicitField
#include <xcb/xkb.h>
#undef explicit

namespace {

// Qt's own connection: a per-client flag holds for the connection that asks for it.
xcb_connection_t* qtConnection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The reply to a request, or null; an error is dropped here rather than reaching Qt's
// event queue, where it would be logged as a fault of the program.
template <typename Reply, typename Cookie>
Reply* replyOrNull(xcb_connection_t* connection, Cookie cookie,
                   Reply* (*reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**)) {
    xcb_generic_error_t* error = nullptr;
    Reply* answer = reply(connection, cookie, &error);
    std::free(error);
    return answer;
}

}  // namespace

bool requestDetectableAutoRepeat() {
    xcb_connection_t* connection = qtConnection();
    if (!connection) return false;
    // A request of an extension that the server lacks would close the connection.
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!xkb || !xkb->present) return false;
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // The server takes XKB requests only from a client that has announced its version;
    // Qt has, but saying it again costs nothing, and both replies come in one round trip.
    const auto use =
        xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
    const auto flags =
        xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    std::free(replyOrNull(connection, use, &xcb_xkb_use_extension_reply));
    auto* granted = replyOrNull(connection, flags, &xcb_xkb_per_client_flags_reply);
    const bool detectable = granted && (granted->value & flag) != 0;
    std::free(granted);
    return detectable;
}
