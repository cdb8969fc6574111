#pragma once

namespace grafyx {

// Shows the busy cursor over every window of the program for as long as it lives, so a
// computation that lets no events run still shows that work is going on. The normal
// cursor comes back on every path out of the scope. Does nothing without a GUI
// application, as in the core's unit tests.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool shown_ = false;
};

}  // namespace grafyx
