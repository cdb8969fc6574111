// The graph window's drawing commands: Draw, Cancel Draw, draw speed, the function
// editor, vertical lines, rays, previous functions and the function-values listing.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "app/draw_command.h"
#include "app/function_editor.h"
#include "app/history_choice.h"
#include "app/program.h"
#include "app/reference_lines.h"
#include "expr/formula_caption.h"
#include "graph/tracer.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"

namespace grafyx {

void TScreen1::Draw2BtnClick() {
  DrawGraph(program_);
}

// Visible only while a drawing runs, so in practice it stops it.
void TScreen1::DrawBtnClick() {
  program_.state.drawing = !program_.state.drawing;
}

void TScreen1::TrackBar1Change() {
  program_.state.drawDelay = DrawDelayForSpeed(TrackBar1->value());
}

void TScreen1::Function1Click() {
  // The editor gets a way to hide and show the Function item; this handler blinks the item again
  // itself below.
  EditFunction(program_, EditorForm::Normal,
               [this](bool visible) { Function1->setVisible(visible); });
  // The caption is refreshed whether the edit was accepted or cancelled.
  Label1->setText(QString::fromStdString(FormulaCaption(program_.state)));
  BlinkItem(Function1);
}

void TScreen1::Vert1Click() {
  // The graph counts as drawn even when only this line is on it.
  program_.state.graphDrawn = true;
  DrawVerticalLine(program_);
  // The snapshot is taken after the line is drawn, so it holds the line.
  CaptureGraph();
  BlinkItem(Vert1);
}

void TScreen1::Ray1Click() {
  program_.state.graphDrawn = true;
  DrawRay(program_);
  CaptureGraph();
  BlinkItem(Ray1);
}

void TScreen1::PreviousFunctions1Click() {
  // The choice starts at 1 on every call, whatever was picked before.
  program_.state.historyChoice = 1;
  ChooseFromHistory(program_);
}

void TScreen1::ListFunctionvalues1Click() {
  CaptureGraph();
  TFuncList& list = *program_.FuncList;
  // The listing starts with no file name each time it is opened.
  list.fileName.clear();
  list.setWindowTitle(QStringLiteral("Function Values "));
  list.show();
  list.raise();
  // Polar and parametric listings are headed by t and their curve columns; every other mode, data
  // points included, by x and F(x).
  const char m = program_.state.plotMode;
  if (m == kPolar) {
    list.Label1->setText(QStringLiteral("         t             R(t)"));
  } else if (m == kParametric) {
    list.Label1->setText(QStringLiteral("         t             X(t)           Y(t)"));
  } else {
    list.Label1->setText(QStringLiteral("         x             F(x)"));
  }
}

}  // namespace grafyx
