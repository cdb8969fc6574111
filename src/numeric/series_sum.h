#pragma once

#include <string>
#include <vector>

#include "state/draw_results.h"
#include "state/eval_context.h"
#include "state/function_texts.h"
#include "state/numeric_settings.h"

namespace grafyx {

// The column heading over the series listing.
inline constexpr const char* kSeriesHeading = " k        a(k)               Sum";

// The caption of the term: "a(k)= " and termText.
std::string TermCaption(const FunctionTexts& texts);

// What one computation of a series gives the window.
struct SeriesSum {
  std::vector<std::string> rows;  // one per listed term, in order of k
  std::string caption;            // "Sum = " while unfinished, else "Sum =" and the sum
  // The arithmetic error that ended the sum part-way ("Floating point overflow"), for the
  // command to end with; empty when the sum ran its course.
  std::string error;
};

// The parts of the program's state a series works on: the term, its variables (whose k
// it leaves at the last term), the range and outcome, and the listing flag.
struct SeriesParts {
  SeriesParts(const FunctionTexts& texts, EvalContext& context, NumericSettings& settings,
              DrawResults& results)
      : texts(texts), context(context), settings(settings), results(results) {}

  const FunctionTexts& texts;
  EvalContext& context;
  NumericSettings& settings;
  DrawResults& results;
};

// Sums a(k) = termText for k from seriesFrom to seriesTo (first held to 0..60000) and
// lists every term with the running sum. An undefined first term is left out; later
// undefined terms count as 0. A term that is not an expression stops the sum there:
// the rows so far stay, seriesFailed is set and seriesListed cleared. Otherwise
// seriesListed is set. A term or sum beyond the double range stops the sum as well:
// the rows so far stay, the caption stays unfinished and `error` names the fault.
SeriesSum ComputeSeries(const SeriesParts& s);

}  // namespace grafyx
