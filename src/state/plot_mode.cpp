/*
 * Maps each drawable mode to the graph window's caption, each with leading spaces; quit and any
 * other character fall to the empty default.
 */
#include "state/plot_mode.h"

namespace grafyx {

const char* ModeCaption(PlotMode plotMode) {
  switch (plotMode) {
    case PlotMode::kRectangular: return "        Grafyx  Rectangular Coordinates";
    case PlotMode::kPolar: return "        Grafyx  Polar Coordinates";
    case PlotMode::kParametric: return "        Grafyx  Parametric Equations";
    case PlotMode::kDataPoints: return "        Grafyx  Plotting Data";
    case PlotMode::kIntegration: return "        Grafyx  Approximating Integrals";
    default: return "";
  }
}

}  // namespace grafyx
