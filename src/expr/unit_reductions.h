#pragma once

#include <array>
#include <cstdint>

#include "expr/parser_tables.h"

namespace grafyx {

// The automaton's next action with its unit reductions already taken. A unit reduction
// (productions 3, 6, 8, 10, 11, 14) replaces the top entry by one for another symbol
// with the same value: only the top state changes, to the goto from the state below it,
// which stays put. So the whole run of them depends only on the state below, the top
// state and the lookahead, and is looked up here in one step. Derived from kActions,
// kGotos and kProductions; those remain the definition of the grammar.

// True for a production that passes the value of its single symbol on unchanged.
constexpr bool IsUnitProduction(int production) {
  return kProductions[production].length == 1 && production != 12;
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
        for (int steps = 0; action.kind == ActionKind::Reduce && IsUnitProduction(action.target) &&
                            steps < kProductionCount;
             ++steps) {
          state = kGotos[static_cast<int>(kProductions[action.target].produces)][below];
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
