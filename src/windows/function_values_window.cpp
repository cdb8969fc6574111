#include "windows/function_values_window.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/program.h"

namespace grafyx {

TFuncList::TFuncList(Program& program) : program_(program) {
  setObjectName(QStringLiteral("FuncList"));
  setWindowTitle(QStringLiteral("Function Values"));
  resize(460, 520);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(14);
  Label1 = new QLabel(central);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(mono);
  Values = new QPlainTextEdit(central);
  Values->setObjectName(QStringLiteral("Values"));
  Values->setFont(mono);
  Values->setLineWrapMode(QPlainTextEdit::NoWrap);
  Values->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Values->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Values->setPlainText(QStringLiteral("Values"));
  layout->addWidget(Label1);
  layout->addWidget(Values);
  setCentralWidget(central);

  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  Print1 = bar->addAction(QStringLiteral("Print"));
  Print1->setObjectName(QStringLiteral("Print1"));
  QMenu* edit = bar->addMenu(QStringLiteral("Edit"));
  edit->menuAction()->setObjectName(QStringLiteral("Edit1"));
  Cut1 = edit->addAction(QStringLiteral("Cut"));
  Cut1->setObjectName(QStringLiteral("Cut1"));
  Copy1 = edit->addAction(QStringLiteral("Copy"));
  Copy1->setObjectName(QStringLiteral("Copy1"));
  SaveAs1 = bar->addAction(QStringLiteral("SaveAs"));
  SaveAs1->setObjectName(QStringLiteral("SaveAs1"));
  Save1 = bar->addAction(QStringLiteral("Save"));
  Save1->setObjectName(QStringLiteral("Save1"));
  Exit1 = bar->addAction(QStringLiteral("Exit"));
  Exit1->setObjectName(QStringLiteral("Exit1"));
}

void TFuncList::ClearRows() {
  pending_.clear();
  cleared_ = true;
}

void TFuncList::AddRow(const std::string& row) {
  pending_.append(QString::fromStdString(row));
}

void TFuncList::FlushRows() {
  if (!cleared_ && pending_.isEmpty()) return;
  if (cleared_) {
    Values->setPlainText(pending_.join('\n'));
  } else {
    Values->appendPlainText(pending_.join('\n'));
  }
  pending_.clear();
  cleared_ = false;
}

QStringList TFuncList::Lines() {
  FlushRows();
  return Values->toPlainText().split('\n');
}

}  // namespace grafyx
