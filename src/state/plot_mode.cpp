#include "state/plot_mode.h"

namespace grafyx {

const char* ModeCaption(PlotMode plotMode) {
  switch (plotMode) {
    case kRectangular: return "        Grafyx  Rectangular Coordinates";
    case kPolar: return "        Grafyx  Polar Coordinates";
    case kParametric: return "        Grafyx  Parametric Equations";
    case kDataPoints: return "        Grafyx  Plotting Data";
    case kIntegration: return "        Grafyx  Approximating Integrals";
    default: return "";
  }
}

}  // namespace grafyx
