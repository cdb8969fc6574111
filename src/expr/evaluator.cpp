#include "expr/evaluator.h"

#include <array>
#include <optional>

#include "expr/builtin_functions.h"
#include "expr/normalise.h"
#include "expr/parse_entry.h"
#include "expr/parser_tables.h"
#include "expr/power_rule.h"
#include "expr/scanner.h"
#include "expr/stack_value.h"
#include "expr/unit_reductions.h"
#include "state/app_state.h"

namespace grafyx {

namespace {

constexpr double kPiDouble = 3.141592653589793;

double LetterValue(char letter, const AppState& state) {
  switch (letter) {
    case 'A': return state.paramValue[0];
    case 'B': return state.paramValue[1];
    case 'C': return state.paramValue[2];
    case 'D': return state.paramValue[3];
    case 'E': return state.paramValue[4];
    case 'F': return state.paramValue[5];
    case 'K': return static_cast<double>(state.seriesK);
    case 'N': return state.rootN;
    case 'P': return kPiDouble;
    case 'T': return state.curT;
    default: return state.curX;
  }
}

// One evaluation: the stack, the lookahead and its attribute.
class Parser {
 public:
  Parser(std::string_view normalised, AppState& state) : scanner_(normalised), state_(state) {}

  // The top index, its state, the state below it and the lookahead live in locals: the
  // state just written is used at once, and reading it back from the stack would wait
  // on store forwarding at every step.
  double Run() {
    stack_[0] = ParseEntry{0, 0, FunctionName::Abs, 0.0};
    int top = 0;
    std::uint8_t state = 0;
    std::uint8_t below = 0;  // never read while the bottom entry is on top
    TokenKind lookahead = scanner_.ScanToken(token_, state_);
    for (;;) {
      const UnitStep step = kUnitSteps[below][state][lookahead];
      state = step.state;
      stack_[top].state = state;
      const Action action = step.action;
      if (action.kind == ActionKind::Shift) {
        if (top + 1 >= kParseStackSize) {
          state_.evalError = true;
          return 0;
        }
        // Field by field: copying the whole record right after the scanner wrote its
        // fields one by one would stall on store forwarding.
        ParseEntry& pushed = stack_[++top];
        below = state;
        state = action.target;
        pushed.state = state;
        pushed.letter = token_.letter;
        pushed.name = token_.name;
        pushed.value = token_.value;
        lookahead = scanner_.ScanToken(token_, state_);
      } else if (action.kind == ActionKind::Reduce) {
        // Removes the right-hand side and pushes the result in the slot of its first
        // symbol, which always exists, so this push never finds the stack full.
        const int production = action.target;
        const Production& rule = kProductions[production];
        top = top - rule.length + 1;
        if (!IsUnitProduction(production)) {
          stack_[top].value = Compute(production, &stack_[top]);
        }
        below = stack_[top - 1].state;
        state = kGotos[static_cast<int>(rule.produces)][below];
        stack_[top].state = state;
      } else if (action.kind == ActionKind::Accept) {
        return stack_[top].value;
      } else {
        state_.evalError = true;
        return 0;
      }
    }
  }

 private:
  double Undefined() {
    state_.evalUndefined = true;
    return 0;
  }

  double FromOptional(const std::optional<long double>& value) {
    return value ? ToStackValue(*value) : Undefined();
  }

  double Compute(int production, const ParseEntry* rhs) {
    switch (production) {
      case 1: return ToStackValue(static_cast<long double>(rhs[0].value) + rhs[2].value);
      case 2: return ToStackValue(static_cast<long double>(rhs[0].value) - rhs[2].value);
      case 4: return ToStackValue(static_cast<long double>(rhs[0].value) * rhs[2].value);
      case 5:
        if (rhs[2].value == 0) return Undefined();
        return ToStackValue(static_cast<long double>(rhs[0].value) / rhs[2].value);
      case 7: return FromOptional(PowerRule(rhs[0].value, rhs[2].value));
      case 9: return -rhs[1].value;
      case 12: return ToStackValue(LetterValue(rhs[0].letter, state_));
      case 13: return rhs[1].value;
      case 15: return FromOptional(ApplyFunction(rhs[0].name, rhs[2].value, state_.rootN));
      default:  // unit productions never get here
        return rhs[0].value;
    }
  }

  Scanner scanner_;
  AppState& state_;
  std::array<ParseEntry, kParseStackSize> stack_;
  ParseEntry token_{0, 0, FunctionName::Abs, 0.0};
};

}  // namespace

double Evaluate(std::string_view text, AppState& state) {
  state.evalError = false;
  state.evalUndefined = false;
  const NormalisedText normalised = NormaliseExpression(text);
  // A text cut to fit would be evaluated as a different formula: refuse it instead.
  if (normalised.Truncated()) {
    state.evalError = true;
    return 0;
  }
  Parser parser(normalised.View(), state);
  const double value = parser.Run();
  if (state.evalError || state.evalUndefined) return 0;
  return value;
}

}  // namespace grafyx
