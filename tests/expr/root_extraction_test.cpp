/*
 * Checks ExtractRoot, which takes a root written after a comma in the typed text, sets the state's
 * rootN from it and cuts it out of the text. Each case gives the text, rootN and verdict
 * afterwards. A rejected root must also leave EvalF with no value once the kept text becomes the
 * function.
 */
#include "expr/root_extraction.h"

#include <gtest/gtest.h>

#include <string>

#include "expr/eval_entry.h"
#include "state/app_state.h"

namespace grafyx {
namespace {

struct RootCase {
  const char* typed;
  const char* stored;  // the text afterwards
  double root;         // rootN afterwards; it starts at 5
  RootExtraction result;
};

std::ostream& operator<<(std::ostream& os, const RootCase& c) {
  return os << c.typed;
}

class ExtractRootOf : public ::testing::TestWithParam<RootCase> {};

TEST_P(ExtractRootOf, MovesTheRootIntoRootN) {
  const RootCase& c = GetParam();
  AppState state;
  // rootN starts at 5 so that a case that leaves it alone can be told apart from one that sets it.
  state.rootN = 5;
  std::string text = c.typed;
  EXPECT_EQ(ExtractRoot(text, state), c.result);
  EXPECT_EQ(text, c.stored);
  EXPECT_EQ(state.rootN, c.root);
  if (c.result == RootExtraction::Rejected) {
    state.funcText = text;
    EXPECT_FALSE(EvalF(8, state, state).HasValue()) << "a refused root draws nothing";
  }
}

using R = RootExtraction;

// Any function takes a comma root, and only the first comma's part up to the next closing
// parenthesis or the end goes, so "nroot(x,3),4)" keeps ",4)". Blanks and a plus before the number
// are allowed. Zero and negative numbers still reach rootN though the text is kept; text that is
// not a plain decimal leaves rootN at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractRootOf,
    ::testing::Values(RootCase{"x^2", "x^2", 5, R::NoComma},
                      RootCase{"nroot(x,3)", "nroot(x)", 3, R::Extracted},
                      RootCase{"nroot(x, 3)", "nroot(x)", 3, R::Extracted},
                      RootCase{"nroot(x,\t+3)", "nroot(x)", 3, R::Extracted},
                      RootCase{"nroot(x^2+1,3)*2", "nroot(x^2+1)*2", 3, R::Extracted},
                      RootCase{"nroot(x,2.5)", "nroot(x)", 2.5, R::Extracted},
                      RootCase{"sin(x,2)", "sin(x)", 2, R::Extracted},
                      RootCase{"nroot(x,3", "nroot(x", 3, R::Extracted},
                      RootCase{"nroot(x,3),4)", "nroot(x),4)", 3, R::Extracted},
                      // An empty root keeps the one in force.
                      RootCase{"nroot(x,)", "nroot(x)", 5, R::Extracted},
                      // Not a positive number: the text stays as typed.
                      RootCase{"nroot(x,-2)", "nroot(x,-2)", -2, R::Rejected},
                      RootCase{"nroot(x,0)", "nroot(x,0)", 0, R::Rejected},
                      RootCase{"nroot(x,a)", "nroot(x,a)", 5, R::Rejected},
                      RootCase{"nroot(x,1e3)", "nroot(x,1e3)", 5, R::Rejected},
                      RootCase{"nroot(x,1..2)", "nroot(x,1..2)", 5, R::Rejected},
                      RootCase{"nroot(x,2-)", "nroot(x,2-)", 5, R::Rejected}));

}  // namespace
}  // namespace grafyx
