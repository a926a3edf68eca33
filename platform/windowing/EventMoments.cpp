#include "EventMoments.h"

#include <QCoreApplication>
#include <QInputEvent>

#include "platform/system/Counter.h"
#include "platform/system/EventClock.h"

EventMoments::EventMoments(Counter& counter, QObject* parent)
    : QObject(parent), m_counter(counter) {
    if (!m_counter.queryFrequency(m_frequency)) m_frequency = 0;
    keepEventStamps();
    QCoreApplication::instance()->installEventFilter(this);
    m_forgetMousePress.setSingleShot(true);
    m_forgetMousePress.setInterval(0);
    connect(&m_forgetMousePress, &QTimer::timeout, this, [this] { m_mousePress.reset(); });
}

std::optional<std::int64_t> EventMoments::momentOf(const QInputEvent& event) {
    return counterAt(eventStamp(event));
}

std::optional<std::int64_t> EventMoments::now() { return counterAt(0); }

std::optional<std::int64_t> EventMoments::counterAt(std::uint32_t stamp) {
    const std::int64_t clockNow = eventClockNow();
    std::int64_t counterNow = 0;
    if (!m_counter.queryCounter(counterNow)) return std::nullopt;
    return m_map.counterAt(stamp, clockNow, counterNow, m_frequency);
}

// A mouse event reaches the window first and is then passed on, in the same pass of the
// event loop, to the widget under it, whose press runs the command.
bool EventMoments::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
        m_mousePress = momentOf(*static_cast<QInputEvent*>(event));
        m_forgetMousePress.start();
    }
    return false;
}
