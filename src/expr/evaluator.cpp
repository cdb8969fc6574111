#include "expr/evaluator.h"

#include "expr/builtin_functions.h"
#include "expr/normalise.h"
#include "expr/parse_loop.h"
#include "expr/power_rule.h"
#include "expr/reduction_steps.h"
#include "expr/scanner.h"

namespace grafyx {

namespace {

// The reductions of one evaluation of a text: each computes its value at once.
class ValueReductions {
 public:
  explicit ValueReductions(const Variables& variables) : variables_(variables) {}

  bool Undefined() const { return undefined_; }

  void Shifted(TokenKind, const ParseEntry&) {}

  double Reduce(Production production, const ParseEntry* rhs) {
    switch (production) {
      case Production::Sum: return SumStep(rhs[0].value, rhs[2].value);
      case Production::Difference: return DifferenceStep(rhs[0].value, rhs[2].value);
      case Production::Product: return ProductStep(rhs[0].value, rhs[2].value);
      case Production::Quotient: return QuotientStep(rhs[0].value, rhs[2].value, undefined_);
      case Production::Raise: return PowerRule(rhs[0].value, rhs[2].value, undefined_);
      case Production::Negation: return NegationStep(rhs[1].value);
      case Production::Letter: return VariableStep(LetterValue(rhs[0].letter, variables_));
      case Production::Parenthesised: return rhs[1].value;
      case Production::FunctionCall:
        return ApplyFunction(rhs[0].name, rhs[2].value, variables_.n, undefined_);
      default:  // unit productions never get here
        return rhs[0].value;
    }
  }

 private:
  const Variables& variables_;
  bool undefined_ = false;  // an undefined step leaves 0 for the steps after it, which still run
};

}  // namespace

Evaluation Evaluate(std::string_view text, const Variables& variables) {
  const NormalisedText normalised = NormaliseExpression(text);
  // A text cut to fit would be evaluated as a different formula: refuse it instead.
  if (normalised.Truncated()) return {.error = true};
  Scanner scanner(normalised.View());
  ValueReductions reductions(variables);
  double value = 0;
  const bool error = RunParser(scanner, reductions, value) == ParseEnd::SyntaxError;
  const bool undefined = reductions.Undefined() || scanner.SawMalformedNumber();
  if (error || undefined) return {0, error, undefined};
  return {value, false, false};
}

}  // namespace grafyx
