#pragma once

#include <functional>

namespace grafyx {

struct EvalContext;
struct FunctionTexts;
class EntryDialog;
class Interaction;
class TwoFieldDialog;

enum class EditorForm {
  Normal,  // opened from the Function menu item
  Error,   // reopened after a draw that stopped on a syntax error
};

// Hides the graph window's Function menu item for drawDelay ms and shows it again.
using ItemBlink = std::function<void()>;

// The function editor: the one-line dialog for f(x) or r(t), the two-line dialog for
// x(t), y(t) in parametric mode. Stores the accepted texts ("0" for an empty entry),
// moves an NROOT root into rootN, and sets newFunction when a text changed. After a
// completed normal-form edit `blinkFunctionItem` (which may be empty) blinks the
// Function menu item.
class FunctionEditor {
 public:
  FunctionEditor(EvalContext& variables, FunctionTexts& texts, Interaction& ui,
                 EntryDialog& entryDialog, TwoFieldDialog& twoFieldDialog);

  void Edit(EditorForm form, const ItemBlink& blinkFunctionItem = {});

 private:
  // False when the root of NROOT was rejected, which ends the editor there.
  bool EditSingleFunction(EditorForm form);
  void EditParametricFunctions(EditorForm form);

  EvalContext& variables_;
  FunctionTexts& texts_;
  Interaction& ui_;
  EntryDialog& entryDialog_;
  TwoFieldDialog& twoFieldDialog_;
};

// The message shown when the root of NROOT is not usable.
inline constexpr const char* kBadRootMessage = "Sorry, root must be a positive integer";

}  // namespace grafyx
