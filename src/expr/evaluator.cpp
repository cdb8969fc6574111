#include "expr/evaluator.h"

#include <array>
#include <optional>

#include "app/app_state.h"
#include "expr/builtin_functions.h"
#include "expr/normalise.h"
#include "expr/parse_entry.h"
#include "expr/parser_tables.h"
#include "expr/power_rule.h"
#include "expr/scanner.h"
#include "expr/stack_value.h"

namespace grafyx {

namespace {

constexpr double kPiDouble = 3.141592653589793;

double LetterValue(char letter, const AppState& state) {
  switch (letter) {
    case 'A':
      return state.paramA;
    case 'B':
      return state.paramB;
    case 'C':
      return state.paramC;
    case 'D':
      return state.paramD;
    case 'E':
      return state.paramE;
    case 'F':
      return state.paramF;
    case 'K':
      return static_cast<double>(state.seriesK);
    case 'N':
      return state.rootN;
    case 'P':
      return kPiDouble;
    case 'T':
      return state.curT;
    default:
      return state.curX;
  }
}

// One evaluation: the stack, the lookahead and its attribute.
class Parser {
 public:
  Parser(std::string_view normalised, AppState& state) : scanner_(normalised), state_(state) {}

  double Run() {
    stack_[0] = ParseEntry{0, 0, FunctionName::Abs, 0.0};
    top_ = 0;
    lookahead_ = scanner_.ScanToken(token_, state_);
    for (;;) {
      const Action action = kActions[stack_[top_].state][lookahead_];
      switch (action.kind) {
        case ActionKind::Shift:
          if (!Push(token_, action.target)) return 0;
          lookahead_ = scanner_.ScanToken(token_, state_);
          break;
        case ActionKind::Reduce:
          if (!Reduce(action.target)) return 0;
          break;
        case ActionKind::Accept:
          return stack_[top_].value;
        case ActionKind::SyntaxError:
          state_.evalError = true;
          return 0;
      }
    }
  }

 private:
  bool Push(const ParseEntry& entry, std::uint8_t state) {
    if (top_ + 1 >= kParseStackSize) {
      state_.evalError = true;
      return false;
    }
    // Field by field: copying the whole record right after the scanner wrote its
    // fields one by one would stall on store forwarding.
    ParseEntry& pushed = stack_[++top_];
    pushed.state = state;
    pushed.letter = entry.letter;
    pushed.name = entry.name;
    pushed.value = entry.value;
    return true;
  }

  // Removes the right-hand side and pushes the result in the slot of its first symbol,
  // which always exists, so this push never finds the stack full.
  bool Reduce(int production) {
    const Production& rule = kProductions[production];
    const int first = top_ - rule.length + 1;
    // Most reductions pass a single value on unchanged (3, 6, 8, 10, 11, 14): only the
    // state of the top entry changes, and no arithmetic is dispatched.
    if (rule.length != 1 || production == 12) {
      stack_[first].value = Compute(production, &stack_[first]);
    }
    top_ = first;
    stack_[top_].state = kGotos[static_cast<int>(rule.produces)][stack_[top_ - 1].state];
    return true;
  }

  double Undefined() {
    state_.evalUndefined = true;
    return 0;
  }

  double FromOptional(const std::optional<long double>& value) {
    return value ? ToStackValue(*value) : Undefined();
  }

  double Compute(int production, const ParseEntry* rhs) {
    switch (production) {
      case 1:
        return ToStackValue(static_cast<long double>(rhs[0].value) + rhs[2].value);
      case 2:
        return ToStackValue(static_cast<long double>(rhs[0].value) - rhs[2].value);
      case 4:
        return ToStackValue(static_cast<long double>(rhs[0].value) * rhs[2].value);
      case 5:
        if (rhs[2].value == 0) return Undefined();
        return ToStackValue(static_cast<long double>(rhs[0].value) / rhs[2].value);
      case 7:
        return FromOptional(PowerRule(rhs[0].value, rhs[2].value));
      case 9:
        return -rhs[1].value;
      case 12:
        return ToStackValue(LetterValue(rhs[0].letter, state_));
      case 13:
        return rhs[1].value;
      case 15:
        return FromOptional(ApplyFunction(rhs[0].name, rhs[2].value, state_.rootN));
      default:  // 3, 6, 8, 10, 11, 14: the single entry passes its value on
        return rhs[0].value;
    }
  }

  Scanner scanner_;
  AppState& state_;
  std::array<ParseEntry, kParseStackSize> stack_;
  int top_ = 0;
  ParseEntry token_{0, 0, FunctionName::Abs, 0.0};
  TokenKind lookahead_ = TokEnd;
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
