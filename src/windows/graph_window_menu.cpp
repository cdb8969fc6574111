/*
 * Builds the graph window's menu bar and keeps a map from each GraphCommand to its QAction. The
 * rest of the window runs, flashes and reads the check state of commands through that map.
 * BuildMenu must run before any lookup, because Item only finds commands that AddItem or
 * AddBarItem registered. ApplyModeTable then shows or hides items and the two side panels
 * according to the plot mode. The sequence items double as stored check flags that the getters and
 * toggles read and flip.
 */
#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusTipEvent>
#include <functional>

#include "platform/clock.h"
#include "windows/graph_window.h"

namespace grafyx {

namespace {

// Gives the menu and its bar action the same object name, so a search by name finds the entry from
// either object.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromUtf8(name));
  menu->menuAction()->setObjectName(QString::fromUtf8(name));
  return menu;
}

// The action is owned by owner but not entered in items_, so Item cannot reach it; callers keep
// the pointer themselves where they need it.
QAction* AddUnusedItem(QWidget* owner, QMenu* menu, const char* name, const char* caption) {
  auto* item = new QAction(QString::fromUtf8(caption), owner);
  item->setObjectName(QString::fromUtf8(name));
  menu->addAction(item);
  return item;
}

// Qt shows no tooltip for an item of the menu bar itself, and a status tip only in a
// status bar, which the graph window has not. So an item's hint goes to the status area
// while the pointer or the keyboard is on the item, and what the area said comes back
// when it leaves.
class BarItemHints final : public QObject {
 public:
  // Parented to the bar, so Qt deletes it with the bar. area_ is only read, to tell whether the
  // hint is still what the area shows; show_ does the writing.
  BarItemHints(QMenuBar& bar, const QLabel& area, std::function<void(const QString&)> show)
      : QObject(&bar), area_(area), show_(std::move(show)) {
    // An item with no status tip passes an empty string here, which restores the kept text just as
    // leaving the bar does.
    connect(&bar, &QMenuBar::hovered, this, [this](QAction* item) { Hover(item->statusTip()); });
    // Leaving the bar, it sends an empty status tip.
    bar.installEventFilter(this);
  }

 protected:
  // Returning false passes every event, the status tip one included, on to the bar unchanged.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
      Hover({});
    return false;
  }

 private:
  // Example: the area reads "x=1"; hovering Calc keeps "x=1" and shows the hint; moving on to
  // Help, which has no tip, shows "x=1" again. kept_ is taken only while no hint shows, so passing
  // between two tipped items keeps the first saved text.
  void Hover(const QString& hint) {
    if (!hint.isEmpty()) {
      if (hint_.isEmpty()) kept_ = area_.text();
      hint_ = hint;
      show_(hint);
    } else if (!hint_.isEmpty()) {
      // If something else wrote the area while the hint showed, that newer text stays rather than
      // being overwritten with kept_.
      if (area_.text() == hint_) show_(kept_);
      hint_.clear();
    }
  }

  const QLabel& area_;
  std::function<void(const QString&)> show_;
  QString hint_;  // the hint the area shows, if any
  QString kept_;  // what the area showed before it
};

}  // namespace

QAction* GraphWindow::AddItem(QMenu* menu, GraphCommand command, const char* name,
                              const char* caption) {
  QAction* item = AddUnusedItem(this, menu, name, caption);
  // Registering the same command again replaces the earlier action in the map.
  items_[command] = item;
  return item;
}

// A command on the menu bar itself, with no submenu.
QAction* GraphWindow::AddBarItem(GraphCommand command, const char* name, const char* caption) {
  // Added straight to the bar, so a click triggers the command instead of opening a menu.
  auto* item = new QAction(QString::fromUtf8(caption), this);
  item->setObjectName(QString::fromUtf8(name));
  menuBar()->addAction(item);
  items_[command] = item;
  return item;
}

QAction* GraphWindow::Item(GraphCommand command) const {
  // Finds only commands registered through AddItem or AddBarItem, so BuildMenu must have run
  // first.
  return items_.at(command);
}

void GraphWindow::BuildMenu() {
  using C = GraphCommand;
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  // Keeps the bar inside the window on every platform, so its height counts in the client area the
  // layout measures.
  bar->setNativeMenuBar(false);

  QMenu* file = AddMenu(bar, "File1", "&File");
  AddItem(file, C::ListFunctionValues, "ListFunctionvalues1", "&List Function values");
  AddItem(file, C::PreviousFunctions, "PreviousFunctions1", "&Previous Functions");
  file->addSeparator();
  AddItem(file, C::OpenGraph, "OpenGraph1", "&Open Graph");
  QMenu* save = file->addMenu(QStringLiteral("&Save Graph"));
  save->menuAction()->setObjectName(QStringLiteral("SaveGraph1"));
  AddItem(save, C::SaveFullGraph, "IncludeAxisLabels1", "Save &Full Graph");
  AddItem(save, C::SaveInsideRectangle, "SaveInsideRectangle", "Save Only &Inside Rectangle");
  file->addSeparator();
  AddItem(file, C::SaveLesson, "SaveLesson1", "Sa&ve Lesson...");
  AddItem(file, C::OpenLesson, "OpenLesson1", "Op&en Lesson...");
  file->addSeparator();
  AddItem(file, C::PrintGraph, "PrintGraph1", "Pr&int Graph");
  AddItem(file, C::PrinterSetUp, "PrinterSetUp1", "Printer Set &Up");
  AddItem(file, C::Exit, "Exit1", "E&xit");

  QMenu* edit = AddMenu(bar, "Edit1", "&Edit");
  // Two separators stand together around the hidden items; Qt would fold them into one.
  edit->setSeparatorsCollapsible(false);
  AddItem(edit, C::CopyGraph, "CopyGraph1", "&Copy Graph");
  AddItem(edit, C::PasteGraph, "PasteGraph1", "&Paste Graph");
  edit->addSeparator();
  AddItem(edit, C::Parameters, "Parameters1", "P&arameters");
  AddItem(edit, C::Domain, "Domain1", "&Domain");
  AddItem(edit, C::StepSize, "Stepsize1", "&Stepsize");
  AddItem(edit, C::Colors, "Colors1", "C&olors");
  AddItem(edit, C::GraphTitle, "GraphTitle", "Graph &Title");
  QMenu* size = edit->addMenu(QStringLiteral("G&raph Size"));
  // The Graph Size submenu and the Graph, Select and Zoom items go into unusedItems_ rather than
  // items_, so they are reachable by index but not by command.
  unusedItems_[0] = size->menuAction();
  unusedItems_[0]->setObjectName(QStringLiteral("Graphsize1"));
  AddUnusedItem(this, size, "Normal1", "&Normal");
  AddUnusedItem(this, size, "N80Normal1", "&80% of Normal");
  AddUnusedItem(this, size, "N60Normal1", "&60% of Normal");
  unusedItems_[1] = AddUnusedItem(this, edit, "Graph1", "&Graph");
  edit->addSeparator();
  unusedItems_[2] = AddUnusedItem(this, edit, "Select1", "S&elect");
  unusedItems_[3] = AddUnusedItem(this, edit, "Zoom1", "&Zoom");
  edit->addSeparator();
  AddItem(edit, C::ClearScreen, "ClearScreen1", "C&lear Screen");

  AddBarItem(C::Function, "Function1", "Fu&nction");
  // The hidden Draw item names Alt+D in the menu. A hidden item's key does nothing, so
  // the window's own Alt+D presses Draw, as Enter does.
  auto* hiddenDraw = new QAction(QStringLiteral("Draw"), this);
  hiddenDraw->setObjectName(QStringLiteral("Draw1"));
  // The shortcut only labels the item; the QShortcut below carries the key.
  hiddenDraw->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
  hiddenDraw->setVisible(false);
  bar->addAction(hiddenDraw);
  auto* drawKey = new QShortcut(hiddenDraw->shortcut(), this);
  drawKey->setContext(Qt::WidgetWithChildrenShortcut);
  connect(drawKey, &QShortcut::activated, this, [this] {
    // A hidden or disabled Draw button ignores the key, as it would ignore a click.
    if (drawButton_->isVisible() && drawButton_->isEnabled()) drawButton_->click();
  });

  QMenu* sequence = AddMenu(bar, "Sequence1", "&Sequence");
  sequenceMenu_ = sequence->menuAction();
  AddItem(sequence, C::PlotAsSequence, "Plotsequence1", "&Plot f(x) as sequence")
      ->setCheckable(true);
  AddItem(sequence, C::JoinPoints, "Joinpoints1", "&Join points")->setCheckable(true);
  sequence->addSeparator();
  // The round symbol starts checked and the dot unchecked. No action group links them; only
  // ChooseRoundSymbol and ChooseDotSymbol keep the pair apart.
  QAction* round = AddItem(sequence, C::RoundSymbol, "N0Symbol1", " &0 Symbol");
  round->setCheckable(true);
  round->setChecked(true);
  AddItem(sequence, C::DotSymbol, "Symbol1", ". &Symbol")->setCheckable(true);

  QMenu* axes = AddMenu(bar, "Axes1", "&Axes");
  AddItem(axes, C::ChangeAxes, "ChangeAxes1", "&Change Axes");
  AddItem(axes, C::DrawAxes, "DrawAxes1", "&Draw Axes");
  AddItem(axes, C::LabelAxes, "LabelAxes1", "&Label Axes");

  AddBarItem(C::VerticalLine, "Vert1", "&Vert");
  AddBarItem(C::Ray, "Ray1", "&Ray");
  AddBarItem(C::PlotData, "PlotData1", "&Plot Data");
  AddBarItem(C::DataTable, "DataTable1", "Da&ta Table");
  AddBarItem(C::Features, "Features1", "Feat&ures");
  AddBarItem(C::Subintervals, "Subintervals1", "Su&bintervals");
  AddBarItem(C::AreaType, "AreaType1", "AreaT&ype");
  AddBarItem(C::Zeros, "Zeros1", "&Zeros");
  QAction* calculator = AddBarItem(C::Calculator, "Calc1", "&Calc");
  calculator->setToolTip(QStringLiteral("Launch Calculator.app"));
  calculator->setStatusTip(QStringLiteral("Launch Calculator.app"));
  // The calculator is the only bar item given a status tip here, so hovering any other bar item
  // restores the readout's earlier text.
  new BarItemHints(*bar, *pointerReadout_,
                   [this](const QString& text) { ShowStatus(text.toStdString()); });
  AddBarItem(C::Series, "Series1", "Ser&ies");
  AddBarItem(C::MathSite, "MathSite1", "&MathSite");
  AddBarItem(C::Sliders, "Sliders1", "S&liders");
  AddBarItem(C::Help, "GrafyxHelp1", "&GrafyxHelp");
}

void GraphWindow::ApplyModeTable() {
  using C = GraphCommand;
  const PlotMode m = state_.texts.plotMode;
  // Parametric mode sets none of these flags, so of the mode-dependent parts it shows only Sliders
  // and the speed panel.
  const bool rect = m == PlotMode::kRectangular, polar = m == PlotMode::kPolar,
             data = m == PlotMode::kDataPoints, area = m == PlotMode::kIntegration;
  sequenceMenu_->setVisible(rect);
  Item(C::Series)->setVisible(rect || data || area);
  for (QAction* item : {Item(C::PlotData), Item(C::DataTable), Item(C::Features)}) {
    item->setVisible(data);
    // Items are re-enabled only when shown; hiding leaves their enabled state as it was.
    if (data) item->setEnabled(true);
  }
  for (QAction* item : {Item(C::Subintervals), Item(C::AreaType)}) {
    item->setVisible(area);
    if (area) item->setEnabled(true);
  }
  Item(C::Ray)->setVisible(polar);
  Item(C::Zeros)->setVisible(rect || data || area);
  // In integration mode, for example, Series, Zeros, Subintervals and AreaType show, while Sliders
  // and the speed panel give way to the results panel.
  Item(C::Sliders)->setVisible(!area);
  resultsPanel_->setVisible(area);
  speedPanel_->setVisible(!area);
}

void GraphWindow::RunCommand(GraphCommand command) {
  // trigger() acts as a click would, so a checkable item such as Join points also has its check
  // flipped.
  Item(command)->trigger();
}

void GraphWindow::BlinkItem(GraphCommand command) {
  QAction* item = Item(command);
  item->setVisible(false);
  // The item stays hidden for the draw delay, so it flashes once on the bar.
  DelayMs(state_.flow.drawDelay);
  item->setVisible(true);
}

}  // namespace grafyx

namespace grafyx {

bool GraphWindow::PlotAsSequence() const {
  return Item(GraphCommand::PlotAsSequence)->isChecked();
}
bool GraphWindow::JoinPoints() const {
  return Item(GraphCommand::JoinPoints)->isChecked();
}
bool GraphWindow::RoundSymbol() const {
  return Item(GraphCommand::RoundSymbol)->isChecked();
}
bool GraphWindow::DotSymbol() const {
  return Item(GraphCommand::DotSymbol)->isChecked();
}

void GraphWindow::TogglePlotAsSequence() {
  // The getters read this check mark back as the setting, so flipping it is the whole toggle.
  Item(GraphCommand::PlotAsSequence)->setChecked(!PlotAsSequence());
}
void GraphWindow::ToggleJoinPoints() {
  Item(GraphCommand::JoinPoints)->setChecked(!JoinPoints());
}

// The two symbols are alternatives: choosing one clears the other.
void GraphWindow::ChooseRoundSymbol() {
  // Both marks are set explicitly, so the pair stays exclusive even when the chosen item was
  // already checked.
  Item(GraphCommand::RoundSymbol)->setChecked(true);
  Item(GraphCommand::DotSymbol)->setChecked(false);
}
void GraphWindow::ChooseDotSymbol() {
  Item(GraphCommand::DotSymbol)->setChecked(true);
  Item(GraphCommand::RoundSymbol)->setChecked(false);
}

}  // namespace grafyx
