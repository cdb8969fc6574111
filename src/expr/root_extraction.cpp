/*
 * Finds the first comma, gathers the root characters up to the next ")", evaluates them with
 * ToValue in the given context, stores the result in rootN, then cuts the comma and root out of
 * the text.
 */
#include "expr/root_extraction.h"

#include <optional>

#include "expr/eval_entry.h"
#include "state/eval_context.h"

namespace grafyx {

namespace {

bool IsRootCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

RootExtraction ExtractRoot(std::string& text, EvalContext& state) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return RootExtraction::NoComma;
  const std::size_t close = text.find(')', comma + 1);
  const std::size_t rootEnd = close == std::string::npos ? text.size() : close;

  std::string root;
  bool foreign = false;
  for (std::size_t i = comma + 1; i < rootEnd; ++i) {
    const char c = text[i];
    if (IsRootCharacter(c)) {
      root += c;
    } else if (c != ' ' && c != '\t' && c != '+') {
      foreign = true;  // e.g. "nroot(x,a)": silently keeping the old root would mislead
    }
  }

  if (foreign) return RootExtraction::Rejected;
  const std::optional<Evaluation> read = ToValue(root, state);
  // When ToValue gives no evaluation, rootN keeps its earlier value, and the positive check below
  // tests that old value.
  if (read && !read->HasValue()) return RootExtraction::Rejected;
  if (read) state.rootN = read->value;
  if (state.rootN <= 0) return RootExtraction::Rejected;
  // For "nroot(x,3)" the comma is at 7 and the ")" at 9, giving "nroot(x" + ")" = "nroot(x)".
  // Without a ")", everything from the comma on is dropped.
  text = text.substr(0, comma) + (close == std::string::npos ? "" : text.substr(close));
  return RootExtraction::Extracted;
}

}  // namespace grafyx
