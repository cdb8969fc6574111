#pragma once

#include "windows/graph_window.h"

namespace grafyx {

// While it lives, the controls a full graph leaves out are hidden: Draw, Cancel Draw,
// the speed panel and the status bar. They come back on every way out, an error
// included; Cancel Draw stays hidden.
class HiddenGraphControls {
 public:
  explicit HiddenGraphControls(GraphWindow& window) : window_(window) {
    window_.ShowGraphControls(false);
  }
  ~HiddenGraphControls() { window_.ShowGraphControls(true); }
  HiddenGraphControls(const HiddenGraphControls&) = delete;
  HiddenGraphControls& operator=(const HiddenGraphControls&) = delete;

 private:
  GraphWindow& window_;
};

}  // namespace grafyx
