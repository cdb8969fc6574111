/*
 * Checks, mode by mode, which function texts FormulaCaption puts in the caption and which letter
 * leads each.
 */
#include "expr/formula_caption.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace grafyx {
namespace {

TEST(FormulaCaption, NamesTheFunctionsOfTheMode) {
  struct Case {
    PlotMode mode;
    const char* caption;
  };
  // Parametric alone shows two functions joined by a semicolon; polar leads with R, the other
  // modes with Y.
  const Case cases[] = {{PlotMode::kRectangular, "Y= x^2"},
                        {PlotMode::kPolar, "R= x^2"},
                        {PlotMode::kParametric, "X= cos(t) ;    Y= sin(t)"},
                        {PlotMode::kDataPoints, "Y= x^2"},
                        {PlotMode::kIntegration, "Y= x^2"}};
  for (const Case& c : cases) {
    AppState state;
    state.plotMode = c.mode;
    state.funcText = "x^2";
    state.xFuncText = "cos(t)";
    state.yFuncText = "sin(t)";
    EXPECT_EQ(FormulaCaption(state), c.caption) << "mode " << ModeChar(c.mode);
  }
}

}  // namespace
}  // namespace grafyx
