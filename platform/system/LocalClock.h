#pragma once

#include <QDate>
#include <QTime>

// The computer's local date and time of day. They are read separately, in the order a
// record block is dated: the date first, then the time.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual QDate currentDate() = 0;
    virtual QTime currentTime() = 0;
};

class SystemLocalClock final : public LocalClock {
public:
    QDate currentDate() override { return QDate::currentDate(); }
    QTime currentTime() override { return QTime::currentTime(); }
};
