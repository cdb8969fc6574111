#include "graph/settings_corrections.h"

#include <algorithm>
#include <cmath>

namespace grafyx {

void CorrectDomain(AppState& s) {
  if (s.domainStart < s.xMin) s.domainStart = s.xMin;
  if (s.domainEnd > s.xMax) s.domainEnd = s.xMax;
  if (s.domainStart >= s.domainEnd) s.domainEnd = s.domainStart;
  if (s.tStart >= s.tEnd) s.tEnd = s.tStart;
}

void CorrectAxesBounds(AppState& s, bool plotAsSequence) {
  if (s.xMin >= s.xMax) s.xMax = static_cast<double>(s.xMin + 1.0L);
  if (s.yMin >= s.yMax) s.yMax = static_cast<double>(s.yMin + 1.0L);
  if (s.plotMode != kIntegration) {
    s.domainStart = s.xMin;
    s.domainEnd = s.xMax;
  }
  if (s.axesChanged) {
    const long double step = (static_cast<long double>(s.xMax) - s.xMin) / 100;
    s.stepSize = static_cast<double>(std::min(step, 0.125L));
  }
  if (plotAsSequence) s.stepSize = 1;
}

void CorrectStepSize(AppState& s) {
  if (s.stepSize == 0) s.stepSize = 0.125;
  s.stepSize = std::fabs(s.stepSize);
}

}  // namespace grafyx
