#pragma once

#include <cstdint>

namespace grafyx {

// The data table's columns chosen for the plot and the regression, the plot's symbol,
// and which analyses are on show.
struct DataChoices {
  std::int32_t plotXColumn = 1, plotYColumn = 2;
  std::int32_t regressYColumn = 2, regressXColumn = 1;
  std::int32_t dataSymbol = 1;
  bool dataConnect = false;
  bool statsShown = false, regressShown = false;
};

}  // namespace grafyx
