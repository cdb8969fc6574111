#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "expr/evaluator.h"
#include "expr/instruction.h"
#include "expr/variables.h"

namespace grafyx {

// An expression text parsed once, for a command that evaluates it at many points. It
// is built by the same normaliser, scanner and reductions as Evaluate(text, ...) uses,
// recorded as a list of steps in the order the parse takes them, and evaluating it
// gives the same bits, the same flags and the same arithmetic errors for every value
// of the variables.
class CompiledExpression {
 public:
  // The form of the empty text: a syntax error.
  CompiledExpression();

  // The text as given to Compile.
  const std::string& Source() const { return source_; }

 private:
  friend class ExpressionCompiler;
  friend Evaluation Evaluate(const CompiledExpression& expression, const Variables& variables);
  friend Evaluation EvaluateWithoutFusing(const CompiledExpression& expression,
                                          const Variables& variables);

  std::string source_;
  std::vector<Instruction> code_;
  // A malformed literal, or an undefined step whose operands are all constants.
  bool alwaysUndefined_ = false;
};

CompiledExpression Compile(std::string_view text);

// As Evaluate(expression.Source(), variables), without reading the text again. Where the
// processor has a fused multiply-add, the steps are worked out in doubles with it.
Evaluation Evaluate(const CompiledExpression& expression, const Variables& variables);

// The same, always in extended precision, as on a processor without a fused multiply-add.
Evaluation EvaluateWithoutFusing(const CompiledExpression& expression, const Variables& variables);

}  // namespace grafyx
