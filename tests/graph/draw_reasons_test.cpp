/*
 * Checks the helpers that explain an empty drawing: which letters a to f a function text reads as
 * parameters, the message for a parameter read while zero, and the message for a parametric pair
 * with no value over its t range.
 */
#include "graph/draw_reasons.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace grafyx {
namespace {

// Per the rows, letters match in either case, are listed once in order of first use, and are
// skipped inside function names like exp or numbers like 2E3.
TEST(DrawReasons, ParametersReadAreTheLettersAToFAsNamesNotInsideFunctionsOrNumbers) {
  const struct {
    const char* text;
    const char* letters;
  } rows[] = {
      {"a*x^3 + b*x^2 + c*x + d", "abcd"}, {"f - E + f", "fe"},    {"e^x", "e"},
      {"exp(x) + abs(x) + fac(3)", ""},    {"2E3*x + 1.5e-2", ""}, {"-b*sin(x)", "b"},
  };
  for (const auto& row : rows) EXPECT_EQ(ParametersRead(row.text), row.letters) << row.text;
}

TEST(DrawReasons, AParameterSetToAnythingButZeroIsNoReason) {
  AppState s;
  s.plotMode = PlotMode::kRectangular;
  s.funcText = "a*e^x";
  s.paramValue[0] = 1;
  EXPECT_EQ(ZeroParameterReason(s, s),
            "e is the parameter e, now 0; for Euler's number use exp(x)");
  s.paramValue[4] = 2.718;
  EXPECT_EQ(ZeroParameterReason(s, s), "");
}

TEST(DrawReasons, ParametricModeReadsBothTextsAndStepsT) {
  AppState s;
  s.plotMode = PlotMode::kParametric;
  s.xFuncText = "cos(t)";
  s.yFuncText = " e^t ";
  s.tStart = 0;
  s.tEnd = 6.3;
  EXPECT_EQ(ZeroParameterReason(s, s),
            "e is the parameter e, now 0; for Euler's number use exp(t)");
  EXPECT_EQ(NoValueReason(s, s),
            "x = cos(t) and y = e^t have no value together for t between 0 and 6.3");
}

}  // namespace
}  // namespace grafyx
