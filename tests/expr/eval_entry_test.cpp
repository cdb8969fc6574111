#include "expr/eval_entry.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace grafyx {
namespace {

TEST(EntryPoints, StoreTheirArgumentAndEvaluateTheModesText) {
  AppState state;
  state.funcText = "x*10+t";
  state.xFuncText = "t*2";
  state.yFuncText = "t*3+x";
  state.termText = "k^2";
  state.curT = 100;

  EXPECT_EQ(EvalF(4, state, state), 140);
  EXPECT_EQ(state.curX, 4);

  EXPECT_EQ(EvalR(5, state, state), 45);
  EXPECT_EQ(state.curT, 5);

  EXPECT_EQ(EvalX(6, state, state), 12);
  EXPECT_EQ(EvalY(7, state, state), 25);
  EXPECT_EQ(state.curT, 7);

  EXPECT_EQ(EvalA(9, state, state), 81);
  EXPECT_EQ(state.seriesK, 9);
}

TEST(EntryPoints, ReadEveryLetterFromTheState) {
  AppState state;
  state.funcText = "a+b+c+d+e+f+k+n+t+x";
  state.paramValue = {1, 2, 4, 8, 16, 32};
  state.seriesK = 64, state.rootN = 128, state.curT = 256;
  EXPECT_EQ(EvalF(512, state, state), 1023);
  EXPECT_FALSE(state.evalError || state.evalUndefined);
  state.rootN = 3;
  state.funcText = "nroot(x)";
  EXPECT_EQ(EvalF(-8, state, state), -2) << "the root in force";
}

TEST(EntryPoints, LeaveTheFlagsOfTheEvaluation) {
  AppState state;
  state.funcText = "1/x";
  EXPECT_EQ(EvalF(0, state, state), 0);
  EXPECT_TRUE(state.evalUndefined);
  EXPECT_EQ(EvalF(2, state, state), 0.5);
  EXPECT_FALSE(state.evalUndefined);
  state.xFuncText = "t t";
  EXPECT_EQ(EvalX(1, state, state), 0);
  EXPECT_TRUE(state.evalError);
}

struct NumberEntry {
  const char* text;
  double stored;  // the target afterwards; it starts at -7
  bool error;
  bool undefined;
};

class ToValueEntry : public ::testing::TestWithParam<NumberEntry> {};

TEST_P(ToValueEntry, StoresOnlyAGoodValue) {
  const NumberEntry& c = GetParam();
  AppState state;
  state.curX = 1;
  state.evalError = state.evalUndefined = true;
  double target = -7;
  ToValue(c.text, target, state);
  EXPECT_EQ(target, c.stored);
  EXPECT_EQ(state.evalError, c.error);
  EXPECT_EQ(state.evalUndefined, c.undefined);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToValueEntry,
                         ::testing::Values(NumberEntry{"p/2", 1.5707963267948966, false, false},
                                           NumberEntry{"x+1", 2, false, false},
                                           NumberEntry{" 2.5 ", 2.5, false, false},
                                           NumberEntry{"1/0", -7, false, true},
                                           NumberEntry{"x x", -7, true, false},
                                           // Empty: nothing happens, not even to the flags.
                                           NumberEntry{"", -7, true, true}));

}  // namespace
}  // namespace grafyx
