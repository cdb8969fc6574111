#include "numeric/series_sum.h"

#include <optional>

#include "expr/compiled_expression.h"
#include "expr/eval_entry.h"
#include "expr/stack_value.h"
#include "numeric/series_bounds.h"
#include "numeric/series_rows.h"
#include "platform/arithmetic_error.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

constexpr const char* kUnfinishedCaption = "Sum = ";

// Sums the terms from seriesFrom to seriesTo, listing each with the running sum as it is
// summed, so that an arithmetic error part-way leaves the rows before it. Returns the
// sum, or nothing when a term is not an expression.
std::optional<double> ListTerms(const SeriesParts& s, std::vector<std::string>& rows) {
  const CompiledExpression a = Compile(s.texts.termText);
  const char separator = LocalDecimalSeparator();
  double sum = 0;
  for (std::int32_t k = s.settings.seriesFrom;; ++k) {
    // The k of the state follows the terms, so that a number typed as k afterwards reads
    // the last of them.
    s.context.seriesK = k;
    const Evaluation term = EvalA(k, a, s.context);
    if (term.error) return std::nullopt;
    // Only the first term is left out where it has no value; later ones count as 0.
    if (!(k == s.settings.seriesFrom && term.undefined)) {
      sum = ToStackValue(static_cast<long double>(term.value) + sum);
      rows.push_back(SeriesRow(k, term.value, sum, separator));
    }
    if (k >= s.settings.seriesTo) return sum;
  }
}

}  // namespace

std::string TermCaption(const FunctionTexts& texts) {
  return "a(k)= " + texts.termText;
}

SeriesSum ComputeSeries(const SeriesParts& s) {
  SeriesSum result;
  s.results.seriesListed = true;
  result.caption = kUnfinishedCaption;
  if (s.settings.seriesFrom < 0) s.settings.seriesFrom = 0;
  if (s.settings.seriesTo > kMaxSeriesEnd) s.settings.seriesTo = kMaxSeriesEnd;
  s.settings.seriesFailed = false;
  if (s.settings.seriesTo >= s.settings.seriesFrom)
    result.rows.reserve(s.settings.seriesTo - s.settings.seriesFrom + 1);

  try {
    const std::optional<double> sum = ListTerms(s, result.rows);
    if (!sum) {
      s.settings.seriesFailed = true;
      s.results.seriesListed = false;
      return result;
    }
    result.caption = SeriesSumCaption(*sum);
  } catch (const ArithmeticError& error) {
    result.error = error.what();
  }
  return result;
}

}  // namespace grafyx
