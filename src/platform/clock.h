#pragma once

#include <cstdint>

namespace grafyx {

// Milliseconds from a monotonic clock: never jumps back, never wraps in practice.
std::int64_t TickCountMs();

// Waits ms milliseconds without letting any window event run.
void DelayMs(int ms);

}  // namespace grafyx
