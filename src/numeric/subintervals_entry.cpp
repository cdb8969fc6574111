#include "numeric/subintervals_entry.h"

#include <cmath>
#include <limits>

#include "numeric/plain_number.h"

namespace grafyx {

std::string SubintervalsText(std::int32_t n) {
  return std::to_string(n);
}

std::int32_t SubintervalsAfterEntry(std::int32_t n, std::optional<std::string_view> typed) {
  if (typed && !typed->empty()) {
    if (const std::optional<double> value = ReadPlainDecimal(*typed)) {
      const double rounded = std::nearbyint(*value);  // the default mode: halves to even
      // 0 would leave the rules nothing to divide by; below the int32 range there is
      // no n to hold the number.
      if (rounded != 0 && rounded >= std::numeric_limits<std::int32_t>::min()) {
        n = rounded > kMaxSubintervals ? kMaxSubintervals : static_cast<std::int32_t>(rounded);
      }
    }
  }
  return n > kMaxSubintervals ? kMaxSubintervals : n;
}

}  // namespace grafyx
