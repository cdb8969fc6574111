#pragma once

#include <array>
#include <cstdint>

#include "expr/parse_entry.h"
#include "expr/parser_tables.h"
#include "expr/scanner.h"
#include "expr/unit_reductions.h"

namespace grafyx {

// Most entries the parser stack holds, the bottom entry included.
inline constexpr int kParseStackSize = 100;

enum class ParseEnd : std::uint8_t { Accepted, SyntaxError };

// Runs the automaton over the text `scanner` reads, until it accepts or meets a syntax
// error; a text that needs more than kParseStackSize entries is a syntax error too. What
// the reductions mean is left to `reductions`:
//   reductions.Shifted(kind, entry)    after each shift, with the token's attribute;
//   reductions.Reduce(production, rhs) at each reduction that is not a unit one, with
//                                       its right-hand side; gives the value produced.
// On acceptance `value` is the value of the whole text. The text evaluator computes in
// Reduce; the compiler records there what to compute, so both see the same steps in
// the same order.
template <class Reductions>
ParseEnd RunParser(Scanner& scanner, Reductions& reductions, double& value) {
  // No entry is cleared beforehand, only written.
  std::array<ParseEntry, kParseStackSize> stack;
  ParseEntry token{0, 0, FunctionName::Abs, 0.0};
  stack[0] = ParseEntry{0, 0, FunctionName::Abs, 0.0};
  // The top index, its state, the state below it and the lookahead live in locals: the
  // state just written is used at once, and reading it back from the stack would wait
  // on store forwarding at every step.
  int top = 0;
  std::uint8_t state = 0;
  std::uint8_t below = 0;  // never read while the bottom entry is on top
  TokenKind lookahead = scanner.ScanToken(token);
  for (;;) {
    const UnitStep step = kUnitSteps[below][state][lookahead];
    state = step.state;
    stack[top].state = state;
    const Action action = step.action;
    if (action.kind == ActionKind::Shift) {
      if (top + 1 >= kParseStackSize) return ParseEnd::SyntaxError;
      // Field by field: copying the whole record right after the scanner wrote its
      // fields one by one would stall on store forwarding.
      ParseEntry& pushed = stack[++top];
      below = state;
      state = action.target;
      pushed.state = state;
      pushed.letter = token.letter;
      pushed.name = token.name;
      pushed.value = token.value;
      reductions.Shifted(lookahead, pushed);
      lookahead = scanner.ScanToken(token);
    } else if (action.kind == ActionKind::Reduce) {
      // Removes the right-hand side and pushes the result in the slot of its first
      // symbol, which always exists, so this push never finds the stack full.
      const Production production = action.ReducesBy();
      const Rule& rule = RuleOf(production);
      top = top - rule.length + 1;
      if (!IsUnitProduction(production)) {
        stack[top].value = reductions.Reduce(production, &stack[top]);
      }
      below = stack[top - 1].state;
      state = kGotos[static_cast<int>(rule.produces)][below];
      stack[top].state = state;
    } else if (action.kind == ActionKind::Accept) {
      value = stack[top].value;
      return ParseEnd::Accepted;
    } else {
      return ParseEnd::SyntaxError;
    }
  }
}

}  // namespace grafyx
