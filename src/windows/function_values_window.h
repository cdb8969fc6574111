#pragma once

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace grafyx {

class Program;

// The function-values listing: a heading over the rows the tracers write.
class TFuncList : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFuncList(Program& program);

  // Rows arrive one at a time from a trace and reach the text box in batches: setting
  // many lines at once costs a fraction of appending them one by one.
  void ClearRows();
  void AddRow(const std::string& row);
  void FlushRows();
  // Every line of the text box, pending rows included.
  QStringList Lines();

  QLabel* Label1 = nullptr;
  QPlainTextEdit* Values = nullptr;
  QAction* Print1 = nullptr;
  QAction* Cut1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* Exit1 = nullptr;
  QString fileName;

 private:
  Program& program_;
  QStringList pending_;
  bool cleared_ = false;
};

}  // namespace grafyx
