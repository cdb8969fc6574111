#pragma once

namespace grafyx {

// The part of the plane the graph shows, and where and how finely a curve is traced.
struct WorldWindow {
  double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
  double domainStart = -5, domainEnd = 5;
  double tStart = 0, tEnd = 6.3;
  double stepSize = 0.1;
  bool axesChanged = false;  // the axes dialog changed a bound
};

}  // namespace grafyx
