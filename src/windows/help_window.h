#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace grafyx {

// The help window: the program's help text in a large read-only box, and Close.
// Not modal; shown beside the graph window.
class HelpWindow final : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

 private:
  QPlainTextEdit* text_ = nullptr;
};

// The help text, in its sections.
QString HelpText();

}  // namespace grafyx
