#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>

#include "app/program.h"
#include "platform/clock.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

QAction* AddItem(QWidget* owner, QMenu* menu, const char* name, const char* caption) {
  auto* item = new QAction(QString::fromUtf8(caption), owner);
  item->setObjectName(QString::fromUtf8(name));
  menu->addAction(item);
  return item;
}

// A command on the menu bar itself, with no submenu.
QAction* AddBarItem(QWidget* owner, QMenuBar* bar, const char* name, const char* caption) {
  auto* item = new QAction(QString::fromUtf8(caption), owner);
  item->setObjectName(QString::fromUtf8(name));
  bar->addAction(item);
  return item;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromUtf8(name));
  menu->menuAction()->setObjectName(QString::fromUtf8(name));
  return menu;
}

}  // namespace

void TScreen1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  bar->setNativeMenuBar(false);

  QMenu* file = AddMenu(bar, "File1", "File");
  ListFunctionvalues1 = AddItem(this, file, "ListFunctionvalues1", "List Function values");
  PreviousFunctions1 = AddItem(this, file, "PreviousFunctions1", "Previous Functions");
  file->addSeparator();
  OpenGraph1 = AddItem(this, file, "OpenGraph1", "Open Graph");
  QMenu* save = file->addMenu(QStringLiteral("Save Graph"));
  SaveGraph1 = save->menuAction();
  SaveGraph1->setObjectName(QStringLiteral("SaveGraph1"));
  IncludeAxisLabels1 = AddItem(this, save, "IncludeAxisLabels1", "Save Full Graph");
  SaveInsideRectangle = AddItem(this, save, "SaveInsideRectangle", "Save Only Inside Rectangle");
  file->addSeparator();
  PrintGraph1 = AddItem(this, file, "PrintGraph1", "Print Graph");
  PrinterSetUp1 = AddItem(this, file, "PrinterSetUp1", "Printer Set Up");
  Exit1 = AddItem(this, file, "Exit1", "Exit");

  QMenu* edit = AddMenu(bar, "Edit1", "Edit");
  CopyGraph1 = AddItem(this, edit, "CopyGraph1", "Copy Graph");
  PasteGraph1 = AddItem(this, edit, "PasteGraph1", "Paste Graph");
  edit->addSeparator();
  Parameters1 = AddItem(this, edit, "Parameters1", "Parameters");
  Domain1 = AddItem(this, edit, "Domain1", "Domain");
  Stepsize1 = AddItem(this, edit, "Stepsize1", "Stepsize");
  Colors1 = AddItem(this, edit, "Colors1", "Colors");
  GraphTitle = AddItem(this, edit, "GraphTitle", "Graph Title");
  QMenu* size = edit->addMenu(QStringLiteral("Graph Size"));
  Graphsize1 = size->menuAction();
  Graphsize1->setObjectName(QStringLiteral("Graphsize1"));
  AddItem(this, size, "Normal1", "Normal");
  AddItem(this, size, "N80Normal1", "80% of Normal");
  AddItem(this, size, "N60Normal1", "60% of Normal");
  Graph1 = AddItem(this, edit, "Graph1", "Graph");
  edit->addSeparator();
  Select1 = AddItem(this, edit, "Select1", "Select");
  Zoom1 = AddItem(this, edit, "Zoom1", "Zoom");
  edit->addSeparator();
  ClearScreen1 = AddItem(this, edit, "ClearScreen1", "Clear Screen");

  Function1 = AddBarItem(this, bar, "Function1", "Function");
  Draw1 = AddBarItem(this, bar, "Draw1", "Draw");
  Draw1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
  Draw1->setVisible(false);

  QMenu* sequence = AddMenu(bar, "Sequence1", "Sequence");
  Sequence1 = sequence->menuAction();
  Plotsequence1 = AddItem(this, sequence, "Plotsequence1", "&Plot f(x) as sequence");
  Plotsequence1->setCheckable(true);
  Joinpoints1 = AddItem(this, sequence, "Joinpoints1", "&Join points");
  Joinpoints1->setCheckable(true);
  sequence->addSeparator();
  N0Symbol1 = AddItem(this, sequence, "N0Symbol1", " 0 Symbol");
  N0Symbol1->setCheckable(true);
  N0Symbol1->setChecked(true);
  Symbol1 = AddItem(this, sequence, "Symbol1", ". Symbol");
  Symbol1->setCheckable(true);

  QMenu* axes = AddMenu(bar, "Axes1", "Axes");
  ChangeAxes1 = AddItem(this, axes, "ChangeAxes1", "&Change Axes");
  DrawAxes1 = AddItem(this, axes, "DrawAxes1", "&Draw Axes");
  LabelAxes1 = AddItem(this, axes, "LabelAxes1", "&Label Axes");

  Vert1 = AddBarItem(this, bar, "Vert1", "Vert");
  Ray1 = AddBarItem(this, bar, "Ray1", "Ray");
  PlotData1 = AddBarItem(this, bar, "PlotData1", "Plot Data");
  DataTable1 = AddBarItem(this, bar, "DataTable1", "Data Table");
  Features1 = AddBarItem(this, bar, "Features1", "Features");
  Subintervals1 = AddBarItem(this, bar, "Subintervals1", "Subintervals");
  AreaType1 = AddBarItem(this, bar, "AreaType1", "AreaType");
  Zeros1 = AddBarItem(this, bar, "Zeros1", "Zeros");
  Calc1 = AddBarItem(this, bar, "Calc1", "Calc");
  Calc1->setToolTip(QStringLiteral("Launch Calculator.app"));
  Calc1->setStatusTip(QStringLiteral("Launch Calculator.app"));
  Series1 = AddBarItem(this, bar, "Series1", "Series");
  MathSite1 = AddBarItem(this, bar, "MathSite1", "MathSite");
  Sliders1 = AddBarItem(this, bar, "Sliders1", "Sliders");
  GrafyxHelp1 = AddBarItem(this, bar, "GrafyxHelp1", "GrafyxHelp");

  OnTriggered(Exit1, [this] { Exit1Click(); });
  OnTriggered(ClearScreen1, [this] { ClearScreen1Click(); });
  OnTriggered(DrawAxes1, [this] { DrawAxes1Click(); });
  OnTriggered(Domain1, [this] { Domain1Click(); });
  OnTriggered(ChangeAxes1, [this] { ChangeAxes1Click(); });
  OnTriggered(Stepsize1, [this] { Stepsize1Click(); });
  OnTriggered(GraphTitle, [this] { GraphTitle1Click(); });
  OnTriggered(LabelAxes1, [this] { LabelAxes1Click(); });
  OnTriggered(Parameters1, [this] { Parameters1Click(); });
  OnTriggered(Plotsequence1, [this] { Plotsequence1Click(); });
  OnTriggered(Joinpoints1, [this] { Joinpoints1Click(); });
  OnTriggered(N0Symbol1, [this] { N0Symbol1Click(); });
  OnTriggered(Symbol1, [this] { Symbol1Click(); });
  OnTriggered(Function1, [this] { Function1Click(); });
  OnTriggered(Vert1, [this] { Vert1Click(); });
  OnTriggered(Ray1, [this] { Ray1Click(); });
  OnTriggered(PreviousFunctions1, [this] { PreviousFunctions1Click(); });
  OnTriggered(ListFunctionvalues1, [this] { ListFunctionvalues1Click(); });
}

void TScreen1::OnTriggered(QAction* item, std::function<void()> command) {
  // A checkable item toggles itself before the handler; the handlers set the check
  // marks themselves, so the item's own toggle is undone first.
  connect(item, &QAction::triggered, this, [this, item, command = std::move(command)] {
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    program_.Guard(command);
  });
}

QAction* TScreen1::Item(const char* name) const {
  return findChild<QAction*>(QString::fromUtf8(name));
}

void TScreen1::ApplyModeTable() {
  const char m = program_.state.plotMode;
  const bool rect = m == kRectangular, polar = m == kPolar, data = m == kDataPoints,
             area = m == kIntegration;
  Sequence1->setVisible(rect);
  Series1->setVisible(rect || data || area);
  for (QAction* item : {PlotData1, DataTable1, Features1}) {
    item->setVisible(data);
    if (data) item->setEnabled(true);
  }
  for (QAction* item : {Subintervals1, AreaType1}) {
    item->setVisible(area);
    if (area) item->setEnabled(true);
  }
  Ray1->setVisible(polar);
  Zeros1->setVisible(rect || data || area);
  Sliders1->setVisible(!area);
  Panel3->setVisible(area);
  Panel8->setVisible(!area);
}

void TScreen1::BlinkItem(QAction* item) {
  item->setVisible(false);
  DelayMs(program_.state.drawDelay);
  item->setVisible(true);
}

}  // namespace grafyx
