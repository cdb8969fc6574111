#pragma once

#include <functional>
#include <memory>

namespace grafyx {

// A part of the program that is made only when something first reaches for it. Every
// such part belongs to one group, made whole and in its fixed order by `makeGroup`, so
// that start-up shows the main menu without building the windows behind it, and the
// first use builds them exactly as an eager start would have.
template <class T>
class MadeOnFirstUse {
 public:
  explicit MadeOnFirstUse(const std::function<void()>& makeGroup) : makeGroup_(makeGroup) {}
  MadeOnFirstUse(const MadeOnFirstUse&) = delete;
  MadeOnFirstUse& operator=(const MadeOnFirstUse&) = delete;

  T* get() {
    if (!made_) makeGroup_();
    return made_.get();
  }
  T* operator->() { return get(); }
  T& operator*() { return *get(); }

  // Called by the group's maker, in the group's order.
  void Make(std::unique_ptr<T> made) {
    made_ = Owned(made.release(), [](T* part) { delete part; });
  }
  void reset() { made_.reset(); }

 private:
  // The deleter is chosen where T is complete, so that headers may name T alone.
  using Owned = std::unique_ptr<T, void (*)(T*)>;
  const std::function<void()>& makeGroup_;
  Owned made_{nullptr, nullptr};
};

}  // namespace grafyx
