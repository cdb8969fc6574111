#include "numeric/series_sum.h"

#include "expr/compiled_expression.h"
#include "expr/eval_entry.h"
#include "expr/stack_value.h"
#include "numeric/series_bounds.h"
#include "numeric/series_rows.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

constexpr const char* kUnfinishedCaption = "Sum = ";

}  // namespace

std::string TermCaption(const AppState& s) {
  return "a(k)= " + s.termText;
}

SeriesSum ComputeSeries(AppState& s) {
  SeriesSum result;
  s.seriesListed = true;
  result.caption = kUnfinishedCaption;
  if (s.seriesFrom < 0) s.seriesFrom = 0;
  if (s.seriesTo > kMaxSeriesEnd) s.seriesTo = kMaxSeriesEnd;
  s.evalError = s.evalUndefined = s.seriesFailed = false;
  if (s.seriesTo >= s.seriesFrom) result.rows.reserve(s.seriesTo - s.seriesFrom + 1);

  const CompiledExpression a = Compile(s.termText);
  const char separator = LocalDecimalSeparator();
  double sum = 0;
  for (std::int32_t k = s.seriesFrom;; ++k) {
    const double term = EvalA(k, a, s);
    if (s.evalError) {
      s.seriesFailed = true;
      s.seriesListed = false;
      return result;
    }
    // Only the first term is left out where it has no value; later ones count as 0.
    if (!(k == s.seriesFrom && s.evalUndefined)) {
      sum = ToStackValue(static_cast<long double>(term) + sum);
      result.rows.push_back(SeriesRow(k, term, sum, separator));
    }
    if (k >= s.seriesTo) break;
  }
  result.caption = SeriesSumCaption(sum);
  return result;
}

}  // namespace grafyx
