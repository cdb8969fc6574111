#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "expr/normalise.h"
#include "platform/color.h"
#include "state/area_rule.h"
#include "state/function_texts.h"

namespace grafyx {

// The longest title the Graph Title dialog keeps, and the longest text a one-line entry takes.
inline constexpr int kMaxLessonTitle = 50;
inline constexpr int kMaxLessonText = 32767;
// The longest function text the evaluator reads whole.
inline constexpr int kMaxLessonFunction = static_cast<int>(kMaxNormalisedLength);
// A slider limit the spin control can hold with room for Start + 1.
inline constexpr double kMaxSliderLimit = 1e9;
inline constexpr int kSmallestFontSize = 6;
inline constexpr int kLargestFontSize = 72;

// The lower and upper limit of one parameter slider.
struct SliderLimits {
  int start = -5;
  int end = 5;
  friend bool operator==(const SliderLimits&, const SliderLimits&) = default;
};

// Everything a teacher prepares for a lesson: the settings, texts and colours that the
// dialogs, the colours window, the sliders and the Sequence menu set. Each field starts
// at the value a fresh mode has. Pictures and the data table are kept in files of their own.
struct Lesson {
  PlotMode mode = PlotMode::kRectangular;
  std::string funcText = "0";  // f(x), or r(t) in polar mode
  std::string xFuncText = "0";
  std::string yFuncText = "0";
  std::string termText = "0";  // the series term a(k)
  FuncArray funcHistory;
  FuncArray xHistory;
  FuncArray yHistory;

  double domainStart = -5, domainEnd = 5;
  double tStart = 0, tEnd = 6.3;
  double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
  double stepSize = 0.1;

  std::array<double, 6> parameters{};     // a .. f
  std::array<SliderLimits, 4> sliders{};  // a .. d

  bool plotAsSequence = false;
  bool joinPoints = false;
  bool dotSymbol = false;  // otherwise the round symbol

  std::string graphTitle;
  std::string xAxisLabel;
  std::string yAxisLabel;
  std::int32_t fontSize = 12;

  Color graphColor = 0xFF0000;
  Color axesColor = 0xFF00FF;
  Color tickColor = 0xFF0000;
  Color fontColor = 0xFF0000;
  Color backgroundColor = 0xFFFFFF;  // the one the colours window chose

  AreaRule areaMethod = AreaRule::kTrapezoids;
  std::int32_t subintervals = 10;
  std::int32_t seriesFrom = 1, seriesTo = 10;
  double newtonStart = 0;

  friend bool operator==(const Lesson&, const Lesson&) = default;
};

}  // namespace grafyx
