#pragma once

#include <array>
#include <cstdint>

#include "expr/parser_tables.h"

namespace grafyx {

// The automaton's next action with its unit reductions already taken. A unit reduction
// (ExprIsTerm, TermIsPower, PowerIsSigned, SignedIsOperand, OperandIsPrimary, Number)
// replaces the top entry by one for another symbol
// with the same value: only the top state changes, to the goto from the state below it,
// which stays put. So the whole run of them depends only on the state below, the top
// state and the lookahead, and is looked up here in one step. Derived from kActions,
// kGotos and the rules; those remain the definition of the grammar.

// True for a production that passes the value of its single symbol on unchanged.
// A letter's single symbol is replaced by the letter's value.
constexpr bool IsUnitProduction(Production production) {
  return RuleOf(production).length == 1 && production != Production::Letter;
}

struct UnitStep {
  Action action;       // the first action that is not a unit reduction
  std::uint8_t state;  // the top state once the unit reductions are done
};

using UnitStepTable =
    std::array<std::array<std::array<UnitStep, kTokenKindCount>, kStateCount>, kStateCount>;

namespace unit_reductions_detail {

constexpr UnitStepTable BuildUnitSteps() {
  UnitStepTable table{};
  for (int below = 0; below < kStateCount; ++below) {
    for (int top = 0; top < kStateCount; ++top) {
      for (int token = 0; token < kTokenKindCount; ++token) {
        int state = top;
        Action action = kActions[state][token];
        // Each unit reduction produces a symbol nearer to Expr, so the run is short.
        for (int steps = 0; action.kind == ActionKind::Reduce &&
                            IsUnitProduction(action.ReducesBy()) && steps < kProductionCount;
             ++steps) {
          state = kGotos[static_cast<int>(RuleOf(action.ReducesBy()).produces)][below];
          action = kActions[state][token];
        }
        table[below][top][token] = {action, static_cast<std::uint8_t>(state)};
      }
    }
  }
  return table;
}

}  // namespace unit_reductions_detail

// Indexed by the state below the top entry, the top state and the lookahead.
inline constexpr UnitStepTable kUnitSteps = unit_reductions_detail::BuildUnitSteps();

}  // namespace grafyx
