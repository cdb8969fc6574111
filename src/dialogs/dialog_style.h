#pragma once

class QDialog;

namespace grafyx {

// The look shared by the settings dialogs: cream background, blue 15-pixel labels.
void ApplyDialogStyle(QDialog& dialog);

}  // namespace grafyx
