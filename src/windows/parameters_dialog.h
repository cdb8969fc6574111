#pragma once

#include <array>

#include "windows/number_entries_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace grafyx {

// The parameters dialog: six entries for a .. f.
class ParametersDialog final : public NumberEntriesDialog {
  Q_OBJECT

 public:
  ParametersDialog();

  static constexpr int kEntries = 6;

 private:
  std::array<QLabel*, kEntries> prompts_{};
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QFrame* frame_ = nullptr;
};

}  // namespace grafyx
