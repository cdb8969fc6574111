#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/data_grid.h"
#include "data/data_table.h"

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace grafyx {

class DataGridView;
class DataTableModel;
class Interaction;
class StatisticsModel;
struct EvalContext;

// What the user can ask of the data window through its menu bar and its button.
enum class DataCommand {
  New,
  Open,
  Save,
  SaveAs,
  Close,
  Print,
  Exit,
  InsertRow,
  DeleteRow,
  AddColumn,
  DeleteColumn,
  Descriptive,
  LinearRegression,
  PlotYourData,
};

// The data window: the table of numbers in its grid, the statistics grid under it and
// the regression results beside that. The grid's own events (editing a cell, entering
// the grid) act on the program's table here, the menu commands are the program's.
class DataWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // The table belongs to the program; the window shows and edits it.
  DataWindow(DataTable& table, EvalContext& context, Interaction& ui);
  ~DataWindow() override;

  // Connects a menu item or the Plot Your Data button to its handler, behind the
  // command boundary.
  void OnCommand(DataCommand command, std::function<void()> handler);
  // A data file (.txt, .dat, .csv) dropped on the window, taken as a copy: the handler
  // gets its path behind the command boundary, once the drop has ended.
  void OnFileDropped(std::function<void(const QString&)> handler);
  // The statistics and regression results were cleared because the table changed.
  void OnFiguresDropped(std::function<void()> handler);

  // The grid's width of data column 1, in screen pixels: the printed column pitch.
  int DataColumnWidth() const;
  DataGrid& Statistics() { return statistics_; }

  // A command changed the table: the grid shows its cells, titles and labels again and
  // the caption shows the table's file. Figures of a table that changed since they were
  // computed go.
  void ShowTable();

  // The grid's cursor, in data coordinates (column 1.., row 1..).
  int CurrentColumn() const;
  int CurrentRow() const;
  void SetCurrentCell(int col, int row);

  // The grid's enter event.
  void EnterGrid();

  // The statistics grid, with the figures last computed.
  void ShowStatistics();
  void HideStatistics();
  // The regression results box: earlier results stay above the new lines.
  void AppendResults(const std::vector<std::string>& lines);
  void ShowResults();
  void HideResults();
  QStringList ResultLines() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void PlaceControls(int clientHeight);
  void FitStatisticsColumns();
  void BuildMenu();
  QAction* AddItem(QMenu* menu, DataCommand command, const char* name, const char* caption);
  void Guard(const std::function<void()>& command);
  // Statistics and results computed before the table's last change are cleared and hidden.
  void DropStaleFigures();

  EvalContext& context_;
  Interaction& ui_;
  DataTable& table_;
  DataGrid statistics_;
  DataTableModel* tableModel_ = nullptr;
  StatisticsModel* statisticsModel_ = nullptr;
  DataGridView* grid_ = nullptr;
  QTableView* statisticsGrid_ = nullptr;
  QPlainTextEdit* results_ = nullptr;
  QPushButton* plotButton_ = nullptr;
  std::map<DataCommand, QAction*> items_;
  std::function<void(const QString&)> fileDropped_;
  std::function<void()> figuresDropped_;
  unsigned figuresRevision_ = 0;  // the table's revision the figures on show belong to
};

}  // namespace grafyx
