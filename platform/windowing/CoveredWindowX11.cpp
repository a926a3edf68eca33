#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

#include "CoveredWindow.h"

namespace {

class CoverWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit CoverWatch(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        if (window->testAttribute(Qt::WA_WState_Created)) askForVisibility();
    }

    ~CoverWatch() override {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (m_xWindow == 0 || eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
        const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
        if (visibility->window == m_xWindow) {
            m_window->setUpdatesEnabled(visibility->state != XCB_VISIBILITY_FULLY_OBSCURED);
        }
        return false;
    }

protected:
    // A new native window (after a change of window flags) or a shown one is asked again.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
            askForVisibility();
        }
        return false;
    }

private:
    // Adds visibility changes to what this program hears about the window, keeping what
    // Qt asked for.
    void askForVisibility() {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection || !m_window->testAttribute(Qt::WA_WState_Created)) return;
        const auto window = static_cast<xcb_window_t>(m_window->winId());
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr);
        if (!attributes) return;
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        m_xWindow = window;
        m_window->setUpdatesEnabled(true);
    }

    QWidget* m_window;
    xcb_window_t m_xWindow = 0;
};

}  // namespace

void pauseDrawingWhileCovered(QWidget* window) { new CoverWatch(window); }
