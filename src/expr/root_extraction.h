#pragma once

#include <string>

namespace grafyx {

struct EvalContext;

enum class RootExtraction {
  NoComma,    // nothing to do
  Extracted,  // the root is in rootN and out of the text
  Rejected,   // the root is not a positive number; the text is left as typed
};

// Moves the second argument of "nroot(x,3)" into rootN and out of the text, which
// becomes "nroot(x)": the evaluator's functions take one argument. Only the first
// comma is looked at; the root runs from it to the next ")" and may hold digits, "-",
// "." and blanks. An empty root keeps the root in force. Any other root (a letter, a
// malformed or non-positive number) is rejected and the text left as typed, which
// then draws no curve; a number that was read stays in rootN, so NROOT stays undefined
// until a good root.
RootExtraction ExtractRoot(std::string& text, EvalContext& state);

}  // namespace grafyx
