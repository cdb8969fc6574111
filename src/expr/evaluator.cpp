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

namespace grafyx {

namespace {

constexpr double kPiDouble = 3.141592653589793;

double LetterValue(char letter, const Variables& variables) {
  switch (letter) {
    case 'A': return variables.params[0];
    case 'B': return variables.params[1];
    case 'C': return variables.params[2];
    case 'D': return variables.params[3];
    case 'E': return variables.params[4];
    case 'F': return variables.params[5];
    case 'K': return static_cast<double>(variables.k);
    case 'N': return variables.n;
    case 'P': return kPiDouble;
    case 'T': return variables.t;
    default: return variables.x;
  }
}

// One evaluation: the stack, the lookahead and its attribute, and the two flags.
class Parser {
 public:
  Parser(std::string_view normalised, const Variables& variables)
      : scanner_(normalised), variables_(variables) {}

  bool Error() const { return error_; }
  bool Undefined() const { return undefined_ || scanner_.SawMalformedNumber(); }

  // The top index, its state, the state below it and the lookahead live in locals: the
  // state just written is used at once, and reading it back from the stack would wait
  // on store forwarding at every step.
  double Run() {
    stack_[0] = ParseEntry{0, 0, FunctionName::Abs, 0.0};
    int top = 0;
    std::uint8_t state = 0;
    std::uint8_t below = 0;  // never read while the bottom entry is on top
    TokenKind lookahead = scanner_.ScanToken(token_);
    for (;;) {
      const UnitStep step = kUnitSteps[below][state][lookahead];
      state = step.state;
      stack_[top].state = state;
      const Action action = step.action;
      if (action.kind == ActionKind::Shift) {
        if (top + 1 >= kParseStackSize) {
          error_ = true;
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
        lookahead = scanner_.ScanToken(token_);
      } else if (action.kind == ActionKind::Reduce) {
        // Removes the right-hand side and pushes the result in the slot of its first
        // symbol, which always exists, so this push never finds the stack full.
        const Production production = action.ReducesBy();
        const Rule& rule = RuleOf(production);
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
        error_ = true;
        return 0;
      }
    }
  }

 private:
  // An undefined step leaves 0 for the steps after it, which still run.
  double NoValue() {
    undefined_ = true;
    return 0;
  }

  double FromOptional(const std::optional<long double>& value) {
    return value ? ToStackValue(*value) : NoValue();
  }

  double Compute(Production production, const ParseEntry* rhs) {
    switch (production) {
      case Production::Sum:
        return ToStackValue(static_cast<long double>(rhs[0].value) + rhs[2].value);
      case Production::Difference:
        return ToStackValue(static_cast<long double>(rhs[0].value) - rhs[2].value);
      case Production::Product:
        return ToStackValue(static_cast<long double>(rhs[0].value) * rhs[2].value);
      case Production::Quotient:
        if (rhs[2].value == 0) return NoValue();
        return ToStackValue(static_cast<long double>(rhs[0].value) / rhs[2].value);
      case Production::Raise: return FromOptional(PowerRule(rhs[0].value, rhs[2].value));
      case Production::Negation: return -rhs[1].value;
      case Production::Letter: return ToStackValue(LetterValue(rhs[0].letter, variables_));
      case Production::Parenthesised: return rhs[1].value;
      case Production::FunctionCall:
        return FromOptional(ApplyFunction(rhs[0].name, rhs[2].value, variables_.n));
      default:  // unit productions never get here
        return rhs[0].value;
    }
  }

  Scanner scanner_;
  const Variables& variables_;
  bool error_ = false;
  bool undefined_ = false;
  std::array<ParseEntry, kParseStackSize> stack_;
  ParseEntry token_{0, 0, FunctionName::Abs, 0.0};
};

}  // namespace

Evaluation Evaluate(std::string_view text, const Variables& variables) {
  const NormalisedText normalised = NormaliseExpression(text);
  // A text cut to fit would be evaluated as a different formula: refuse it instead.
  if (normalised.Truncated()) return {.error = true};
  Parser parser(normalised.View(), variables);
  const double value = parser.Run();
  Evaluation result{value, parser.Error(), parser.Undefined()};
  if (result.error || result.undefined) result.value = 0;
  return result;
}

}  // namespace grafyx
