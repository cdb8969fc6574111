/*
 * Prepares the application state for a new mode by passing chosen members of its window, function
 * texts, appearance, numeric settings, data choices and draw results to Renew, one call for each
 * part.
 */
#include "state/app_state.h"

#include "state/renew.h"

namespace grafyx {

void RenewForNewMode(AppState& s) {
  Renew<WorldWindow>(s, &WorldWindow::domainStart, &WorldWindow::domainEnd,
                     &WorldWindow::axesChanged);
  Renew<FunctionTexts>(s, &FunctionTexts::plotMode);
  Renew<Appearance>(s, &Appearance::choiceColor, &Appearance::areaBrushColor,
                    &Appearance::areaPenColor, &Appearance::areaFillColor);
  Renew<NumericSettings>(s, &NumericSettings::seriesFailed, &NumericSettings::newtonStart);
  Renew<DataChoices>(s, &DataChoices::dataSymbol, &DataChoices::dataConnect,
                     &DataChoices::statsShown, &DataChoices::regressShown);
  Renew<DrawResults>(s, &DrawResults::evalFailed, &DrawResults::valuesListed,
                     &DrawResults::newtonListed, &DrawResults::verticalLineX);
  // The variables and the parameters carry; only the root index starts afresh.
  s.rootN = EvalContext{}.rootN;
}

}  // namespace grafyx
