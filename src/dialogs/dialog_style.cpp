/*
 * Styles a dialog with one style sheet string set on the dialog itself.
 */
#include "dialogs/dialog_style.h"

#include <QDialog>

namespace grafyx {

void ApplyDialogStyle(QDialog& dialog) {
  // This replaces any earlier sheet of the dialog, and its child labels take the QLabel rule.
  dialog.setStyleSheet(
      QStringLiteral("QDialog { background-color: #FFFBF0; }"
                     "QLabel { color: #0000FF; font-size: 15px; }"));
}

}  // namespace grafyx
