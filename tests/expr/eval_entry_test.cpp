/*
 * Tests the entry points that evaluate the state's texts, and ToValue, which reads a typed number.
 * Each Eval call puts its argument in place of its text's own variable and takes every other
 * letter from AppState. The result carries a value with error and undefined flags. ToValue gives
 * nothing only for an empty text.
 */
#include "expr/eval_entry.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace grafyx {
namespace {

// The argument stands for the text's own variable; every other letter is the state's.
TEST(EntryPoints, EvaluateTheModesTextAtTheirArgument) {
  AppState state;
  state.funcText = "x*10+t";
  state.xFuncText = "t*2";
  state.yFuncText = "t*3+x";
  state.termText = "k^2+x";
  state.curX = -1;
  state.curT = 100;
  state.seriesK = -3;

  // EvalF takes funcText with x = 4 in place of curX: 4*10 + t (100) = 140.
  EXPECT_EQ(EvalF(4, state, state).value, 140);

  state.curX = 4;
  // EvalR takes funcText with t = 5 and curX = 4: 40 + 5 = 45.
  EXPECT_EQ(EvalR(5, state, state).value, 45);
  // xFuncText at t = 6: 12.
  EXPECT_EQ(EvalX(6, state, state).value, 12);
  // yFuncText at t = 7 with curX = 4: 21 + 4 = 25.
  EXPECT_EQ(EvalY(7, state, state).value, 25);
  // termText at k = 9: 81 + 4 = 85.
  EXPECT_EQ(EvalA(9, state, state).value, 85);
}

TEST(EntryPoints, ReadEveryLetterFromTheState) {
  AppState state;
  state.funcText = "a+b+c+d+e+f+k+n+t+x";
  state.paramValue = {1, 2, 4, 8, 16, 32};
  // The values are distinct powers of two, so the sum 1023 shows that each letter was read once
  // from its own field; x is the argument, 512.
  state.seriesK = 64, state.rootN = 128, state.curT = 256;
  const Evaluation all = EvalF(512, state, state);
  EXPECT_EQ(all.value, 1023);
  EXPECT_TRUE(all.HasValue());
  state.rootN = 3;
  state.funcText = "nroot(x)";
  // The cube root from rootN applies: the cube root of -8 is -2.
  EXPECT_EQ(EvalF(-8, state, state).value, -2) << "the root in force";
}

TEST(EntryPoints, GiveTheFlagsOfTheEvaluation) {
  AppState state;
  state.funcText = "1/x";
  // A pole gives value 0 with the undefined flag, and no value.
  const Evaluation pole = EvalF(0, state, state);
  EXPECT_EQ(pole.value, 0);
  EXPECT_TRUE(pole.undefined);
  EXPECT_FALSE(pole.HasValue());
  const Evaluation half = EvalF(2, state, state);
  EXPECT_EQ(half.value, 0.5);
  EXPECT_FALSE(half.undefined);
  // Two letters side by side are a syntax error: value 0, error set.
  state.xFuncText = "t t";
  const Evaluation broken = EvalX(1, state, state);
  EXPECT_EQ(broken.value, 0);
  EXPECT_TRUE(broken.error);
  EXPECT_FALSE(broken.HasValue());
}

struct NumberEntry {
  const char* text;
  // The field starts at -7 and keeps it unless the entry has a value.
  double stored;  // what a field holding -7 holds afterwards
  bool error;
  bool undefined;
};

class ToValueEntry : public ::testing::TestWithParam<NumberEntry> {};

TEST_P(ToValueEntry, StoresOnlyAGoodValue) {
  const NumberEntry& c = GetParam();
  AppState state;
  state.curX = 1;
  const std::optional<Evaluation> read = ToValue(c.text, state);
  // Only an empty text yields nullopt.
  EXPECT_EQ(read.has_value(), *c.text != '\0') << "only an empty text reads as nothing";
  const Evaluation outcome = read.value_or(Evaluation{});
  EXPECT_EQ(outcome.HasValue() && read ? outcome.value : -7, c.stored);
  EXPECT_EQ(outcome.error, c.error);
  EXPECT_EQ(outcome.undefined, c.undefined);
}

// p is pi, x is curX (1), and surrounding blanks are accepted.
INSTANTIATE_TEST_SUITE_P(Cases, ToValueEntry,
                         ::testing::Values(NumberEntry{"p/2", 1.5707963267948966, false, false},
                                           NumberEntry{"x+1", 2, false, false},
                                           NumberEntry{" 2.5 ", 2.5, false, false},
                                           NumberEntry{"1/0", -7, false, true},
                                           NumberEntry{"x x", -7, true, false},
                                           // Empty: nothing read, the field keeps its number.
                                           NumberEntry{"", -7, false, false}));

}  // namespace
}  // namespace grafyx
