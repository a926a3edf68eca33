#include "EventClockMap.h"

#include <algorithm>

namespace {

constexpr std::int64_t NanosecondsPerMillisecond = 1'000'000;
constexpr std::int64_t NanosecondsPerSecond = 1'000 * NanosecondsPerMillisecond;

// The 32-bit stamp as the 64-bit time nearest to `nearMs`, both in milliseconds.
std::int64_t unwrap(std::uint32_t stampMs, std::int64_t nearMs) {
    const auto step = static_cast<std::int32_t>(stampMs - static_cast<std::uint32_t>(nearMs));
    return nearMs + step;
}

// A stamp says only in which millisecond the event came: the middle of it is at most half
// a millisecond away from the real moment.
std::int64_t middleOf(std::int64_t stampMs) {
    return stampMs * NanosecondsPerMillisecond + NanosecondsPerMillisecond / 2;
}

}  // namespace

std::int64_t EventClockMap::counterAt(std::uint32_t stampMs, std::int64_t clockNowNs,
                                      std::int64_t counterNow, std::int64_t frequency) {
    if (stampMs == 0 || frequency <= 0) return counterNow;
    std::int64_t ageNs = ageOf(stampMs, clockNowNs);
    if (ageNs < -ToleranceNs || ageNs > FarPastNs) ageNs = 0;
    ageNs = std::max<std::int64_t>(ageNs, 0);
    // Nanoseconds to ticks in two steps, so that neither overflows: whole seconds, then
    // the rest.
    const std::int64_t ticks = ageNs / NanosecondsPerSecond * frequency +
                               ageNs % NanosecondsPerSecond * frequency / NanosecondsPerSecond;
    return counterNow - ticks;
}

// On another machine's clock a difference far beyond the smallest (that clock jumped, or
// its server restarted) starts the smallest again from it, and the event is taken as now.
std::int64_t EventClockMap::ageOf(std::uint32_t stampMs, std::int64_t clockNowNs) {
    const std::int64_t differenceNs =
        clockNowNs - middleOf(unwrap(stampMs, clockNowNs / NanosecondsPerMillisecond));
    if (differenceNs >= -ToleranceNs && differenceNs <= FarPastNs) return differenceNs;
    if (!m_smallestNs || differenceNs < *m_smallestNs || differenceNs - *m_smallestNs > FarPastNs) {
        m_smallestNs = differenceNs;
    }
    return differenceNs - *m_smallestNs;
}
