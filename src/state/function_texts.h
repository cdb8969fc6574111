#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/color.h"
#include "state/plot_mode.h"

namespace grafyx {

// One previous function: its text and the colour it was drawn in.
struct FuncRec {
  std::string text = "0";
  Color color = 0xFF0000;
  friend bool operator==(const FuncRec&, const FuncRec&) = default;
};

// The five most recent functions of one kind; element 0 is entry 1, the newest.
using FuncArray = std::array<FuncRec, 5>;

// The mode and what the student typed for it: the function texts and their histories.
struct FunctionTexts {
  PlotMode plotMode = PlotMode::kRectangular;
  std::string funcText = "0";
  std::string xFuncText = "0";
  std::string yFuncText = "0";
  std::string termText = "0";  // the series term a(k)
  bool newFunction = false;
  FuncArray funcHistory;
  FuncArray xHistory;
  FuncArray yHistory;
  std::int32_t historyChoice = 1;
};

}  // namespace grafyx
