#include "expr/unit_reductions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "expr/parser_tables.h"

namespace grafyx {
namespace {

// What a recogniser did, in order: each reduction that computes (its production
// number), then kAccepted or kRejected.
using Trace = std::vector<int>;
constexpr int kAccepted = -1;
constexpr int kRejected = -2;

// Pops the right-hand side of `production` and pushes the goto state.
void ReduceBy(Production production, std::vector<int>& stack, Trace& trace) {
  const Rule& rule = RuleOf(production);
  stack.resize(stack.size() - rule.length);
  stack.push_back(kGotos[static_cast<int>(rule.produces)][stack.back()]);
  if (!IsUnitProduction(production)) trace.push_back(static_cast<int>(production));
}

// The automaton step by step, from kActions and kGotos alone.
Trace WalkActions(const std::vector<TokenKind>& tokens) {
  std::vector<int> stack{0};
  Trace trace;
  std::size_t next = 0;
  for (;;) {
    const Action action = kActions[stack.back()][tokens[next]];
    switch (action.kind) {
      case ActionKind::Shift:
        stack.push_back(action.target);
        ++next;
        break;
      case ActionKind::Reduce: ReduceBy(action.ReducesBy(), stack, trace); break;
      case ActionKind::Accept: trace.push_back(kAccepted); return trace;
      case ActionKind::SyntaxError: trace.push_back(kRejected); return trace;
    }
  }
}

// The same with the unit reductions taken from kUnitSteps, as the evaluator does.
Trace WalkUnitSteps(const std::vector<TokenKind>& tokens) {
  std::vector<int> stack{0};
  Trace trace;
  std::size_t next = 0;
  for (;;) {
    const int below = stack.size() >= 2 ? stack[stack.size() - 2] : 0;
    const UnitStep step = kUnitSteps[below][stack.back()][tokens[next]];
    stack.back() = step.state;
    switch (step.action.kind) {
      case ActionKind::Shift:
        stack.push_back(step.action.target);
        ++next;
        break;
      case ActionKind::Reduce: ReduceBy(step.action.ReducesBy(), stack, trace); break;
      case ActionKind::Accept: trace.push_back(kAccepted); return trace;
      case ActionKind::SyntaxError: trace.push_back(kRejected); return trace;
    }
  }
}

std::string Describe(const std::vector<TokenKind>& tokens) {
  std::string text;
  for (TokenKind t : tokens) text += std::to_string(static_cast<int>(t)) + ' ';
  return text;
}

// Every token sequence up to six tokens long over the tokens that can appear in an
// expression, each closed by the end token: both recognisers must compute the same
// reductions in the same order and agree on accepting.
TEST(UnitSteps, AgreeWithTheAutomatonOnEveryShortSequence) {
  constexpr std::array<TokenKind, 11> kAlphabet = {TokPlus,   TokMinus,    TokStar,   TokSlash,
                                                   TokCaret,  TokLParen,   TokRParen, TokNumber,
                                                   TokLetter, TokFunction, TokColon};
  constexpr int kMaxLength = 6;
  int accepted = 0;
  int differing = 0;
  std::vector<int> digits;
  for (int length = 0; length <= kMaxLength; ++length) {
    digits.assign(length, 0);
    for (;;) {
      std::vector<TokenKind> tokens;
      for (int d : digits) tokens.push_back(kAlphabet[d]);
      tokens.push_back(TokEnd);
      const Trace want = WalkActions(tokens);
      if (want.back() == kAccepted) ++accepted;
      if (WalkUnitSteps(tokens) != want && ++differing <= 5) {
        ADD_FAILURE() << "tokens " << Describe(tokens);
      }
      int position = 0;
      while (position < length && ++digits[position] == static_cast<int>(kAlphabet.size())) {
        digits[position++] = 0;
      }
      if (position == length) break;
    }
  }
  EXPECT_EQ(differing, 0);
  // The sample must reach past the trivial sentences for the comparison to mean much.
  EXPECT_GT(accepted, 1000);
}

// A cycle of unit productions would stop the derivation at its step limit and leave a
// unit reduction in the table; every entry, reachable or not, is checked.
TEST(UnitSteps, NeverLeaveAUnitReductionToTheCaller) {
  for (int below = 0; below < kStateCount; ++below) {
    for (int top = 0; top < kStateCount; ++top) {
      for (int token = 0; token < kTokenKindCount; ++token) {
        const Action action = kUnitSteps[below][top][token].action;
        EXPECT_FALSE(action.kind == ActionKind::Reduce && IsUnitProduction(action.ReducesBy()))
            << below << ' ' << top << ' ' << token;
      }
    }
  }
}

}  // namespace
}  // namespace grafyx
