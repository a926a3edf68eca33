#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "platform/system/EventClockMap.h"

class Counter;
class QInputEvent;

// The moments of the program's input events on the counter: the reading the counter had
// when the window system stamped an event, so that a command takes the moment of its key
// or its button and not the moment the program came round to it.
class EventMoments : public QObject {
    Q_OBJECT

public:
    explicit EventMoments(Counter& counter, QObject* parent = nullptr);

    // The counter's reading at the event's moment: the counter now where the event carries
    // no usable stamp; none where the counter cannot be read.
    std::optional<std::int64_t> momentOf(const QInputEvent& event);
    // The counter now; none where it cannot be read.
    std::optional<std::int64_t> now();
    // The moment of the mouse button going down in a window of the program while its press
    // is delivered, when a button's command runs; none afterwards, so that a command given
    // otherwise (a screen reader pressing the button) takes the moment it runs.
    std::optional<std::int64_t> mousePress() const { return m_mousePress; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<std::int64_t> counterAt(std::uint32_t stamp);

    Counter& m_counter;
    std::int64_t m_frequency = 0;
    EventClockMap m_map;
    std::optional<std::int64_t> m_mousePress;
    // Forgets the mouse press at the event loop's next pass, once it has been delivered.
    QTimer m_forgetMousePress;
};

// The window system's stamp of an input event, in milliseconds of its clock (see
// eventClockNow) modulo 2^32; 0 where it gives none. One implementation per system.
std::uint32_t eventStamp(const QInputEvent& event);
// Starts to keep the stamps that eventStamp reads, where the toolkit does not pass them on.
void keepEventStamps();
