#pragma once

#include <string_view>

#include "expr/variables.h"

namespace grafyx {

// What one evaluation gives: the value, or a flag and 0.
struct Evaluation {
  double value = 0;
  bool error = false;      // not a well-formed expression, or one too deep or too long
  bool undefined = false;  // well formed, but without a value for these variables

  bool HasValue() const { return !error && !undefined; }
};

// The value of an expression text for `variables`. A text that is not a well-formed
// expression (or needs a deeper stack, or is too long) gives `error`, one without a
// value here `undefined`; the value is then 0. An undefined step does not end the
// parse, so a later syntax error sets both. Arithmetic beyond the double range that no
// guard covers throws ArithmeticError; no infinity or NaN is ever returned. Needs no
// heap memory. A command that evaluates one text at many points compiles it once
// instead (compiled_expression.h).
Evaluation Evaluate(std::string_view text, const Variables& variables);

}  // namespace grafyx
