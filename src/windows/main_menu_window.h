#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace grafyx {

class Program;

// The main menu: six numbered choices, the version memo and a picture.
class TMain1 : public QWidget {
  Q_OBJECT

 public:
  explicit TMain1(Program& program);

  // Places the two panels side by side (a start-up step).
  void PlacePanels();

  void Btn1Click();
  void Btn2Click();
  void Btn3Click();
  void Btn4Click();
  void Btn5Click();
  void Btn6Click();

  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* Btn[6] = {};

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Choose(char mode);
  Program& program_;
};

}  // namespace grafyx
