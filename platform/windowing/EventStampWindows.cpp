#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QInputEvent>
#include <QKeyEvent>
#include <algorithm>
#include <deque>

#include "EventMoments.h"

namespace {

// The toolkit drops the time that Windows stamps on each message. A native filter keeps it
// for the messages whose moments the program takes, key releases and mouse presses, until
// their events are delivered, which may be later and several at once.
class MessageTimes final : public QAbstractNativeEventFilter {
public:
    struct Stamp {
        bool keyRelease = false;
        WPARAM virtualKey = 0;
        DWORD time = 0;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") return false;
        const auto* msg = static_cast<const MSG*>(message);
        switch (msg->message) {
            case WM_KEYUP:
            case WM_SYSKEYUP:
                keep({true, msg->wParam, msg->time});
                break;
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
            case WM_XBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDBLCLK:
            case WM_MBUTTONDBLCLK:
            case WM_XBUTTONDBLCLK:
                keep({false, 0, msg->time});
                break;
            default:
                break;
        }
        return false;
    }

    // The stamp of the oldest kept message that matches; it and every older one are done.
    DWORD take(bool keyRelease, WPARAM virtualKey) {
        const auto found = std::find_if(m_stamps.begin(), m_stamps.end(), [&](const Stamp& s) {
            return s.keyRelease == keyRelease && (!keyRelease || s.virtualKey == virtualKey);
        });
        if (found == m_stamps.end()) return 0;
        const DWORD time = found->time;
        m_stamps.erase(m_stamps.begin(), found + 1);
        return time;
    }

private:
    // Enough for every message of a burst; the oldest go first when a message never
    // became an event.
    static constexpr std::size_t Kept = 64;

    void keep(const Stamp& stamp) {
        if (m_stamps.size() == Kept) m_stamps.pop_front();
        m_stamps.push_back(stamp);
    }

    std::deque<Stamp> m_stamps;
};

MessageTimes& messageTimes() {
    static MessageTimes times;
    return times;
}

}  // namespace

std::uint32_t eventStamp(const QInputEvent& event) {
    switch (event.type()) {
        case QEvent::KeyRelease:
            return messageTimes().take(true,
                                       static_cast<const QKeyEvent&>(event).nativeVirtualKey());
        case QEvent::MouseButtonPress:
            return messageTimes().take(false, 0);
        default:
            return 0;
    }
}

void keepEventStamps() {
    static const bool installed = [] {
        QCoreApplication::instance()->installNativeEventFilter(&messageTimes());
        return true;
    }();
    (void)installed;
}
