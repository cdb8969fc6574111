#pragma once

#include <QMainWindow>

namespace grafyx {

class Program;

// The graph window: the one place where graphs are drawn.
class TScreen1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TScreen1(Program& program);

  void FormCreate();
  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& program_;
};

}  // namespace grafyx
