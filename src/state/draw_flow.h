#pragma once

#include <cstdint>
#include <ostream>
#include <type_traits>

namespace grafyx {

class DrawFlowWriter;

// A flag of the drawing under way: everyone reads it as its value, and only the drawing
// session writes it (as a DrawFlowWriter), so that starting, pacing and stopping a
// drawing stay in one place.
template <typename T>
class DrawFlag {
 public:
  constexpr explicit DrawFlag(T value) : value_(value) {}
  DrawFlag(const DrawFlag&) = delete;
  DrawFlag& operator=(const DrawFlag&) = delete;

  constexpr operator T() const { return value_; }

  friend std::ostream& operator<<(std::ostream& out, const DrawFlag& flag) {
    if constexpr (std::is_same_v<T, bool>) {
      return out << (flag.value_ ? "true" : "false");
    } else {
      return out << flag.value_;
    }
  }

 private:
  friend class DrawFlowWriter;
  T value_;
};

// What may write the flags: the drawing session derives from it, privately, and no one
// else does.
class DrawFlowWriter {
 protected:
  DrawFlowWriter() = default;
  ~DrawFlowWriter() = default;

  template <typename T>
  static void Write(DrawFlag<T>& flag, T value) {
    flag.value_ = value;
  }
};

// Whether a drawing runs, whether it is a step of a slider sweep, and its pause between
// steps. Written by the drawing session alone.
struct DrawFlow {
  // The pause in milliseconds before each drawn segment or symbol, until the draw-speed
  // bar sets another.
  static constexpr std::int32_t kDefaultDelay = 40;

  DrawFlag<bool> drawing{false};
  DrawFlag<std::int32_t> drawDelay{kDefaultDelay};
  DrawFlag<bool> sliderRedraw{false};
};

}  // namespace grafyx
