#pragma once

#include "data/analysis_parts.h"
#include "data/data_plot.h"
#include "state/app_state.h"

namespace grafyx {

// The parts a table analysis and a data plot work on, all taken from the one state
// record of a test.
inline AnalysisParts AnalysisPartsOf(AppState& s) {
  return {s, s};
}

inline PlotParts PlotPartsOf(AppState& s) {
  return {s, s, s, s, s};
}

}  // namespace grafyx
