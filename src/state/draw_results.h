#pragma once

namespace grafyx {

// What the last drawings left: whether a graph is drawn and how its trace ended, which
// listings hold rows, and the last vertical line.
struct DrawResults {
  bool evalFailed = false;
  bool graphDrawn = false;
  bool frameErase = false;
  bool valuesListed = false;
  bool newtonListed = false;
  bool seriesListed = false;
  double verticalLineX = 0;  // x of the last vertical line
};

}  // namespace grafyx
