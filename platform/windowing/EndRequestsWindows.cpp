#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "EndRequests.h"

// Windows asks every top-level window whether the session may end (WM_QUERYENDSESSION).
// It then says that the session ends (WM_ENDSESSION), and ends the process. The program
// saves when asked, whatever the user later chooses in other programs' prompts, and then
// agrees; the answer comes after the save, because the process may end with it. A window
// that missed the question and only hears the end saves then. Closing a window
// (WM_CLOSE, which Alt+F4 and the task manager send) takes the usual way through the
// window.
struct EndRequests::Listener final : QAbstractNativeEventFilter {
    explicit Listener(EndRequests& owner) : requests(owner) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Listener() override {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
        }
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        if (eventType != "windows_generic_MSG") return false;
        const auto* windowsMessage = static_cast<const MSG*>(message);
        const bool sessionEnds =
            windowsMessage->message == WM_QUERYENDSESSION ||
            (windowsMessage->message == WM_ENDSESSION && windowsMessage->wParam != FALSE);
        if (!sessionEnds) return false;
        emit requests.received();
        *result = windowsMessage->message == WM_QUERYENDSESSION ? TRUE : 0;
        return true;
    }

    EndRequests& requests;
};

EndRequests::EndRequests(QObject* parent)
    : QObject(parent), m_listener(std::make_unique<Listener>(*this)) {}

EndRequests::~EndRequests() = default;
