#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace grafyx {

// The Yes / No / Cancel question of the data window: whether to save before the table
// is cleared or left, and whether to delete a column. Shown modally; the answer is the
// dialog's ModalResult (Yes, No or Cancel).
class ConfirmDialog final : public QDialog {
  Q_OBJECT

 public:
  ConfirmDialog();

  // The label shows the question whole: a path too long for a line is shortened in the
  // middle of its folders. Question() is the question as it was set.
  void SetQuestion(const QString& text);
  QString Question() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* question_ = nullptr;
  QString questionText_;
  QPushButton* yes_ = nullptr;
};

}  // namespace grafyx
