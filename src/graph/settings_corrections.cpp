/*
 * Mends the world window's ranges and step after the settings dialogs: domain inside the axes,
 * forward ranges and a usable step.
 */
#include "graph/settings_corrections.h"

#include <algorithm>
#include <cmath>

#include "state/plot_mode.h"

namespace grafyx {

void CorrectDomain(WorldWindow& world) {
  if (world.domainStart < world.xMin) world.domainStart = world.xMin;
  if (world.domainEnd > world.xMax) world.domainEnd = world.xMax;
  // An inverted domain, such as 3 to 2, collapses to the single point 3.
  if (world.domainStart >= world.domainEnd) world.domainEnd = world.domainStart;
  if (world.tStart >= world.tEnd) world.tEnd = world.tStart;
}

void CorrectAxesBounds(WorldWindow& world, PlotMode plotMode, bool plotAsSequence) {
  // The sum is worked in extended precision before being stored as a double.
  if (world.xMin >= world.xMax) world.xMax = static_cast<double>(world.xMin + 1.0L);
  if (world.yMin >= world.yMax) world.yMax = static_cast<double>(world.yMin + 1.0L);
  if (plotMode != PlotMode::kIntegration) {
    world.domainStart = world.xMin;
    world.domainEnd = world.xMax;
  }
  if (world.axesChanged) {
    // The range is split into 100 steps, capped at 0.125: -10..10 gives 0.2, which is capped to
    // 0.125, while 0..5 gives 0.05.
    const long double step = (static_cast<long double>(world.xMax) - world.xMin) / 100;
    world.stepSize = static_cast<double>(std::min(step, 0.125L));
  }
  // Comes after the derived step so that a sequence always steps by 1.
  if (plotAsSequence) world.stepSize = 1;
}

void CorrectStepSize(WorldWindow& world) {
  if (world.stepSize == 0) world.stepSize = 0.125;
  world.stepSize = std::fabs(world.stepSize);
}

}  // namespace grafyx
