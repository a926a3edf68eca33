#include "Clock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/system/Counter.h"

namespace {

constexpr std::int64_t FieldLimit = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t MillisecondsPerHour = 3'600'000;

// Elapsed milliseconds to the accumulator's fixed point, rounded to the nearest
// ten-thousandth with ties to even (the default floating-point rounding mode).
std::int64_t toFixedPoint(double milliseconds) {
    const double scaled = std::nearbyint(milliseconds * Clock::AccumulatorScale);
    // Some thirty years: beyond the longest time the clock can show, so that a tick longer
    // than that still holds the clock at its limit, and far inside what 64 bits hold.
    constexpr double Limit = 1e16;
    if (!(scaled > -Limit)) return 0;
    return static_cast<std::int64_t>(std::min(scaled, Limit));
}

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

char* appendPadded(char* out, char* end, int value, int minimumDigits) {
    std::array<char, 8> digits{};
    const auto [last, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const auto length = static_cast<int>(last - digits.data());
    for (int pad = length; pad < minimumDigits && out < end; ++pad) *out++ = '0';
    return std::copy(digits.data(), last, out);
}

}  // namespace

Clock::LoadResult Clock::load() {
    if (!m_counter.queryFrequency(Frequency) || Frequency == 0) return LoadResult::FrequencyFailed;
    if (!m_counter.queryCounter(LastCount)) return LoadResult::CounterFailed;
    return LoadResult::Ready;
}

std::int64_t Clock::now() {
    std::int64_t reading = LastCount;
    return m_counter.queryCounter(reading) ? reading : LastCount;
}

void Clock::ZeroClock(std::int64_t reading) {
    RebaseCounter(reading);
    MsAccumulator = 0;
    Hours = 0;
    Minutes = 0;
    Seconds = 0;
    Milliseconds = 0;
}

void Clock::start(std::int64_t reading) {
    // Started again while running, it keeps the time up to the moment.
    if (Running) advanceTo(reading);
    const bool atZero = Hours == 0 && Minutes == 0 && Seconds == 0 && Milliseconds == 0;
    Running = true;
    if (atZero) {
        ZeroClock(reading);
    } else {
        RebaseCounter(reading);
    }
}

void Clock::stop(std::int64_t reading) {
    if (Running) advanceTo(reading);
    Running = false;
}

void Clock::reset(std::int64_t reading) {
    ZeroClock(reading);
    Running = false;
}

Clock Clock::at(std::int64_t reading) const {
    Clock later(*this);
    if (later.Running) later.advanceTo(reading);
    return later;
}

Clock::TickResult Clock::ClockTick() {
    if (!Running) return TickResult::Idle;
    std::int64_t reading = 0;
    if (!m_counter.queryCounter(reading)) return TickResult::CounterFailed;
    advanceTo(reading);
    return TickResult::Advanced;
}

void Clock::advanceTo(std::int64_t reading) {
    // Without a frequency (a failed load) the clock cannot measure and stands still.
    const double elapsed = Frequency > 0 ? static_cast<double>(reading - LastCount) /
                                               static_cast<double>(Frequency) * 1000.0
                                         : 0.0;
    LastCount = reading;
    MsAccumulator += toFixedPoint(elapsed);
    const std::int64_t whole = floorDivide(MsAccumulator, AccumulatorScale);
    MsAccumulator -= whole * AccumulatorScale;
    addMilliseconds(whole);
}

// A tick shorter than a second carries at most once per level. That is all it can need
// while Milliseconds stays below 1000. A tick of a second or more (the program was held
// up, or the computer slept) carries everything at once. Stepping once per level would
// leave 1000 or more in Milliseconds: a malformed time text for a lap to record, and the
// seconds behind the real time. A reading earlier than the last one also takes this path,
// which borrows across the levels. A monotonic counter never gives such a reading.
void Clock::addMilliseconds(std::int64_t whole) {
    if (whole < 0 || whole >= 1000) {
        carryAll(Milliseconds + whole);
        return;
    }
    Milliseconds = static_cast<std::int16_t>(Milliseconds + whole);
    if (Milliseconds >= 1000) {
        ++Seconds;
        Milliseconds = static_cast<std::int16_t>(Milliseconds - 1000);
    }
    if (Seconds == 60) {
        ++Minutes;
        Seconds = 0;
    }
    if (Minutes == 60) {
        if (Hours == FieldLimit) {
            holdAtLimit();
            return;
        }
        ++Hours;
        Minutes = 0;
    }
}

// Hours beyond their 16-bit limit hold the clock at the last time it can show.
void Clock::carryAll(std::int64_t milliseconds) {
    const std::int64_t total = std::max<std::int64_t>(
        0, ((std::int64_t{Hours} * 60 + Minutes) * 60 + Seconds) * 1000 + milliseconds);
    if (total / MillisecondsPerHour > FieldLimit) {
        holdAtLimit();
        return;
    }
    Hours = static_cast<std::int16_t>(total / MillisecondsPerHour);
    Minutes = static_cast<std::int16_t>(total / 60'000 % 60);
    Seconds = static_cast<std::int16_t>(total / 1000 % 60);
    Milliseconds = static_cast<std::int16_t>(total % 1000);
}

void Clock::holdAtLimit() {
    Hours = static_cast<std::int16_t>(FieldLimit);
    Minutes = 59;
    Seconds = 59;
    Milliseconds = 999;
    MsAccumulator = 0;
}

QString Clock::timeText() const {
    std::array<char, 32> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* out = appendPadded(buffer.data(), end, Hours, 2);
    *out++ = ':';
    out = appendPadded(out, end, Minutes, 2);
    *out++ = ':';
    out = appendPadded(out, end, Seconds, 2);
    *out++ = '.';
    out = appendPadded(out, end, Milliseconds, 3);
    return QString::fromLatin1(buffer.data(), out - buffer.data());
}
