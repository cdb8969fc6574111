#pragma once

#include <array>

#include "windows/number_entries_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace grafyx {

// The axes bounds dialog: four entries for the world bounds, "Min x =" .. "Max y =".
class AxesDialog final : public NumberEntriesDialog {
  Q_OBJECT

 public:
  AxesDialog();

  static constexpr int kEntries = 4;

 private:
  std::array<QLabel*, kEntries> prompts_{};
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QFrame* frame_ = nullptr;
};

}  // namespace grafyx
