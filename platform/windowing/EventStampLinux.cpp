#include <QInputEvent>

#include "EventMoments.h"

// The toolkit passes the stamp of X11 and Wayland input events on: the server's time in
// milliseconds, 32 bits on the wire.
std::uint32_t eventStamp(const QInputEvent& event) {
    return static_cast<std::uint32_t>(event.timestamp());
}

void keepEventStamps() {}
