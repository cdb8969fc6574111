/*
 * Turns typed dialog fields into numbers through the expression reader. ReadField reads one field
 * and names it in a message when it fails, and AcceptNumbers shows the modal dialog again until
 * every field reads or the user cancels.
 */
#include "app/number_fields.h"

#include <algorithm>
#include <string_view>

#include "expr/eval_entry.h"
#include "platform/arithmetic_error.h"
#include "platform/interaction.h"
#include "state/eval_context.h"

namespace grafyx {

std::optional<QString> ReadField(const QString& caption, const QString& text, double& value,
                                 const EvalContext& variables) {
  std::optional<Evaluation> read;
  try {
    read = ToValue(text.toStdString(), variables);
  } catch (const ArithmeticError& error) {
    // Overflow is told apart only by its message text; every other arithmetic error reads as not a
    // number.
    if (std::string_view(error.what()) == kOverflowMessage)
      return caption + QStringLiteral(": the number is too large");
    return caption + QStringLiteral(": please enter a number");
  }
  if (!read) return std::nullopt;  // an empty field keeps its number
  if (!read->HasValue()) return caption + QStringLiteral(": please enter a number");
  value = read->value;
  return std::nullopt;
}

bool AcceptNumbers(Interaction& ui, const EvalContext& variables, QDialog& dialog,
                   const NumberFields& fields, std::span<double> values) {
  while (ui.ShowModal(dialog) != ModalResult::Cancel) {
    // Reading into a copy means values changes only when all fields read, and an empty field keeps
    // its current value.
    std::vector<double> read(values.begin(), values.end());
    std::optional<QString> problem;
    int field = 0;
    for (; field < static_cast<int>(read.size()); ++field) {
      problem = ReadField(fields.captions[field], fields.text(field), read[field], variables);
      if (problem) break;
    }
    if (!problem) {
      std::ranges::copy(read, values.begin());
      return true;
    }
    ui.ShowMessage(*problem);
    // field is the index of the first failing field, since the loop broke there.
    fields.select(field);
  }
  return false;
}

}  // namespace grafyx
