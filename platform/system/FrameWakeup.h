#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

// The program's wake-up once per display frame: one precise timer that serves every timer
// that wakes each frame, in the order those timers were made. So two windows that draw
// once per frame wake the program once, not twice at different moments. A window that
// shows what an older window computes sees that frame's result. It sleeps while it serves
// nobody.
class FrameWakeup {
public:
    // A member's place in the order of serving: lower places are served first.
    using Place = std::uint64_t;

    // interval: milliseconds between two wake-ups, at most one display frame.
    explicit FrameWakeup(int interval);
    FrameWakeup(const FrameWakeup&) = delete;
    FrameWakeup& operator=(const FrameWakeup&) = delete;

    int interval() const { return m_timer.interval(); }
    // Whether it wakes the program now.
    bool isActive() const { return m_timer.isActive(); }

    // The next place, after every place given before.
    Place nextPlace() { return ++m_placesGiven; }
    // The member at this place is served at every wake-up until it leaves.
    void join(Place place, std::function<void()> serve);
    void leave(Place place);

private:
    struct Member {
        Place place;
        std::function<void()> serve;
    };

    void wake();
    std::vector<Member>::iterator find(Place place);

    QTimer m_timer;
    std::vector<Member> m_members;
    Place m_placesGiven = 0;
};
