#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QDialog;

namespace grafyx {

struct EvalContext;
class Interaction;

// The number fields of a dialog: the caption each one shows, its text, and how to put
// the cursor back in it.
struct NumberFields {
  std::vector<QString> captions;
  std::function<QString(int)> text;
  std::function<void(int)> select;
};

// Reads one field into `value` through the number entry. An empty field keeps the value;
// a field that does not read, or overflows, gives the message that names it.
std::optional<QString> ReadField(const QString& caption, const QString& text, double& value,
                                 const EvalContext& variables);

// Shows the dialog until it is cancelled or every field reads as a number; returns true
// with `values` (holding the current values) replaced by what was read. A field that does
// not read is named in a message and selected, and the dialog comes back with everything
// typed still in it, so one bad entry loses none of the others.
bool AcceptNumbers(Interaction& ui, const EvalContext& variables, QDialog& dialog,
                   const NumberFields& fields, std::span<double> values);

}  // namespace grafyx
