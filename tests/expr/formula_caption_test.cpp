#include "expr/formula_caption.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace grafyx {
namespace {

TEST(FormulaCaption, NamesTheFunctionsOfTheMode) {
  struct Case {
    char mode;
    const char* caption;
  };
  const Case cases[] = {{kRectangular, "Y= x^2"},
                        {kPolar, "R= x^2"},
                        {kParametric, "X= cos(t) ;    Y= sin(t)"},
                        {kDataPoints, "Y= x^2"},
                        {kIntegration, "Y= x^2"}};
  for (const Case& c : cases) {
    AppState state;
    state.plotMode = c.mode;
    state.funcText = "x^2";
    state.xFuncText = "cos(t)";
    state.yFuncText = "sin(t)";
    EXPECT_EQ(FormulaCaption(state), c.caption) << "mode " << c.mode;
  }
}

}  // namespace
}  // namespace grafyx
