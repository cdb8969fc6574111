#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "platform/color.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace grafyx {

struct FunctionTexts;

// The Previous Functions dialog: five rows of the history, one radio button each;
// choosing a row sets historyChoice.
class PreviousFunctionsDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit PreviousFunctionsDialog(FunctionTexts& texts);

  static constexpr int kRows = 5;
  // Shows one row: its first line, and a second line (empty for a one-line entry),
  // each in the colour the function was drawn in.
  void ShowRow(int row, const std::string& first, Color firstColor, const std::string& second,
               Color secondColor);
  // Checks the first row, the newest function.
  void CheckFirstRow();

 private:
  FunctionTexts& texts_;
  std::array<QRadioButton*, kRows> rowButtons_{};
  std::array<QLabel*, std::size_t{2} * kRows> rowTexts_{};  // two a row
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace grafyx
