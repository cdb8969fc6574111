#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace grafyx {

std::int64_t TickCountMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void DelayMs(int ms) {
  if (ms <= 0) return;
  // Sleeping rather than spinning: no events run either way, and the core stays free.
  std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(ms));
}

}  // namespace grafyx
