#include <atomic>

#include "EndSignal.h"

namespace {

// Lock-free, and so safe to set from a signal handler.
std::atomic<bool> endSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void noteEndSignal() { endSignal.store(true, std::memory_order_relaxed); }

bool endSignalCame() { return endSignal.load(std::memory_order_relaxed); }
