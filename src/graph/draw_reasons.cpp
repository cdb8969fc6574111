/*
 * Builds the status texts that explain an empty or flat graph. One names the function texts and
 * the range the current mode steps through; the other points at the first parameter a..f the
 * function reads while it is 0. ParametersRead normalises an expression text and scans it token by
 * token, collecting the letters A..F in lower case in order of first use. ZeroParameterReason
 * checks those letters against the context's values.
 */
#include "graph/draw_reasons.h"

#include "expr/normalise.h"
#include "expr/scanner.h"
#include "platform/arithmetic_error.h"
#include "platform/number_format.h"

namespace grafyx {

namespace {

// Polar and parametric modes step through t, so the hint for e names exp(t) there and exp(x)
// otherwise.
bool InT(PlotMode plotMode) {
  return plotMode == PlotMode::kPolar || plotMode == PlotMode::kParametric;
}

// Strips only leading and trailing blanks; an empty or all-blank text gives an empty string, since
// find_first_not_of finds nothing.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Between(double from, double to) {
  return "between " + ShortestText(from) + " and " + ShortestText(to);
}

}  // namespace

std::string NoValueReason(const FunctionTexts& texts, const WorldWindow& world) {
  if (texts.plotMode == PlotMode::kParametric) {
    return "x = " + Trimmed(texts.xFuncText) + " and y = " + Trimmed(texts.yFuncText) +
           " have no value together for t " + Between(world.tStart, world.tEnd);
  }
  if (texts.plotMode == PlotMode::kPolar) {
    return Trimmed(texts.funcText) + " has no value for t " + Between(world.tStart, world.tEnd);
  }
  return Trimmed(texts.funcText) + " has no value " + Between(world.domainStart, world.domainEnd);
}

std::string ZeroParameterReason(const FunctionTexts& texts, const EvalContext& context) {
  // In parametric mode both texts are read, x first. A letter used in both appears twice and is
  // simply checked the same way again.
  const std::string letters =
      texts.plotMode == PlotMode::kParametric
          ? ParametersRead(texts.xFuncText) + ParametersRead(texts.yFuncText)
          : ParametersRead(texts.funcText);
  for (const char letter : letters) {
    // ParametersRead yields only a..f, so letter - 'a' indexes paramValue from 0 to 5.
    if (context.paramValue[letter - 'a'] != 0) continue;
    std::string reason(1, letter);
    reason.append(" is the parameter ").append(1, letter).append(", now 0; ");
    if (letter == 'e') {
      reason.append("for Euler's number use exp(")
          .append(1, InT(texts.plotMode) ? 't' : 'x')
          .append(")");
    } else {
      reason.append("set it under Edit | Parameters");
    }
    return reason;
  }
  return {};
}

std::string ParametersRead(std::string_view text) {
  const NormalisedText normalised = NormaliseExpression(text);
  Scanner scanner(normalised.View());
  std::string letters;
  ParseEntry entry{};
  try {
    for (TokenKind kind = scanner.ScanToken(entry); kind != TokEnd;
         kind = scanner.ScanToken(entry)) {
      // The scanner also lets through K, N, P, T and X as one-letter names; only A..F are
      // parameters.
      if (kind != TokLetter || entry.letter < 'A' || entry.letter > 'F') continue;
      const char letter = static_cast<char>(entry.letter - 'A' + 'a');
      if (letters.find(letter) == std::string::npos) letters += letter;
    }
  } catch (const ArithmeticError&) {
    // A number too large to read: the letters before it are all there is to say.
  }
  return letters;
}

}  // namespace grafyx
