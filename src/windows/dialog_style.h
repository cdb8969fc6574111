#pragma once

class QDialog;
class QPushButton;

namespace grafyx {

// The look shared by the settings dialogs: cream background, blue 15-pixel labels.
void ApplyDialogStyle(QDialog& dialog);

// The OK button (the default, ending the dialog with ModalResult::Ok) and the Cancel button
// (ModalResult::Cancel) that every dialog has, named OKBtn and CancelBtn.
struct OkCancelButtons {
  QPushButton* ok;
  QPushButton* cancel;
};
OkCancelButtons AddOkCancelButtons(QDialog& dialog);

}  // namespace grafyx
