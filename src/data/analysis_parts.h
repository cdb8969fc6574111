#pragma once

#include "state/data_choices.h"
#include "state/eval_context.h"

namespace grafyx {

// The parts of the program's state a table analysis works on: the variables the cells'
// expressions read, and the choices that keep its results on show.
struct AnalysisParts {
  AnalysisParts(const EvalContext& context, DataChoices& choices)
      : context(context), choices(choices) {}

  const EvalContext& context;
  DataChoices& choices;
};

}  // namespace grafyx
