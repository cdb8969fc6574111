#include "windows/data_window.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <algorithm>
#include <functional>

#include "data/data_file_kind.h"
#include "data/grid_editing.h"
#include "data/statistics.h"
#include "platform/command_guard.h"
#include "windows/centred_on_screen.h"
#include "windows/data_grid_view.h"
#include "windows/data_table_model.h"
#include "windows/statistics_model.h"

namespace grafyx {

namespace {

constexpr int kClientWidth = 730;
constexpr int kClientHeight = 566;
constexpr int kGridHeight = 366;
// On a short screen the table gives up height, down to this much, before the window
// scrolls.
constexpr int kShortestGrid = 120;

// The one local data file a drag carries, if it carries exactly that.
QString DraggedDataFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return DataFileKindOf(path.toStdString()) == DataFileKind::Other ? QString() : path;
}

QFont PixelFont(const QString& family, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

// The client area: it tells the window of each new size, so the controls follow it.
class DataClient final : public QWidget {
 public:
  DataClient(QWidget* parent, std::function<void(QSize)> resized)
      : QWidget(parent), resized_(std::move(resized)) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    resized_(size());
  }

 private:
  std::function<void(QSize)> resized_;
};

}  // namespace

DataWindow::DataWindow(DataTable& table, EvalContext& context, Interaction& ui)
    : context_(context),
      ui_(ui),
      table_(table),
      statistics_(kStatisticsRows),
      figuresRevision_(table.revision) {
  setObjectName(QStringLiteral("DataForm"));
  setAcceptDrops(true);
  setWindowTitle(QString::fromStdString(table_.caption));
  CreateControls();
  BuildMenu();
  // The designed size is the largest; a screen too short for it takes height from the
  // table, and one smaller still gets scroll bars.
  const QSize designed(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  setMaximumSize(designed);
  resize(designed);
  CentreOnScreen(*this);
}

// The grids read the tables through their models. The statistics, a member, go before
// the window's base class hides its children, so the grids and models go first.
DataWindow::~DataWindow() {
  delete grid_;
  delete statisticsGrid_;
  delete tableModel_;
  delete statisticsModel_;
}

void DataWindow::Guard(const std::function<void()>& command) {
  RunGuarded(ui_, command);
}

void DataWindow::CreateControls() {
  auto* client = new DataClient(this, [this](QSize size) { PlaceControls(size.height()); });
  client->setObjectName(QStringLiteral("Client"));
  client->setAutoFillBackground(true);
  client->setMinimumSize(kClientWidth, kClientHeight - (kGridHeight - kShortestGrid));
  QPalette cream = client->palette();
  cream.setColor(QPalette::Window, QColor(0xFF, 0xFB, 0xF0));
  client->setPalette(cream);
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("ClientScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setWidgetResizable(true);
  scroller->setWidget(client);
  setCentralWidget(scroller);

  tableModel_ = new DataTableModel(table_, context_,
                                   [this](const std::function<void()>& step) { Guard(step); });
  tableModel_->setParent(this);
  tableModel_->OnCommitted([this] { DropStaleFigures(); });
  grid_ = new DataGridView(client);
  grid_->setObjectName(QStringLiteral("DataGrid"));
  grid_->setAccessibleName(QStringLiteral("Data table"));
  grid_->horizontalHeader()->setFont(PixelFont(QStringLiteral("Lucida Grande"), 12));
  grid_->SetTableModel(tableModel_);
  grid_->onEnter = [this] { Guard([this] { EnterGrid(); }); };
  QPalette cells = grid_->palette();
  cells.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));
  grid_->setPalette(cells);

  statisticsModel_ = new StatisticsModel(statistics_);
  statisticsModel_->setParent(this);
  statisticsGrid_ = new QTableView(client);
  statisticsGrid_->setObjectName(QStringLiteral("StatGrid"));
  statisticsGrid_->setAccessibleName(QStringLiteral("Statistics"));
  statisticsGrid_->setModel(statisticsModel_);
  statisticsGrid_->setFont(PixelFont(QStringLiteral("DejaVu Sans"), 10));
  statisticsGrid_->horizontalHeader()->hide();
  statisticsGrid_->verticalHeader()->hide();
  statisticsGrid_->horizontalHeader()->setDefaultSectionSize(70);
  statisticsGrid_->verticalHeader()->setDefaultSectionSize(20);
  statisticsGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  statisticsGrid_->setColumnWidth(0, 64);
  statisticsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  statisticsGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  statisticsGrid_->setFocusPolicy(Qt::NoFocus);
  statisticsGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  statisticsGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  statisticsGrid_->hide();

  results_ = new QPlainTextEdit(client);
  results_->setObjectName(QStringLiteral("Memo1"));
  results_->setAccessibleName(QStringLiteral("Results"));
  results_->setReadOnly(true);
  results_->setLineWrapMode(QPlainTextEdit::NoWrap);
  results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  results_->setFont(PixelFont(QStringLiteral("DejaVu Sans Mono"), 12));
  QPalette memo = results_->palette();
  memo.setColor(QPalette::Base, Qt::white);
  memo.setColor(QPalette::Text, Qt::red);
  results_->setPalette(memo);
  results_->hide();

  // Enter belongs to the grid (it moves the cursor down): Alt+P presses the button.
  plotButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                QStringLiteral("&Plot Your Data"), client);
  plotButton_->setObjectName(QStringLiteral("CloseToPlot"));
  plotButton_->setFont(PixelFont(QStringLiteral("DejaVu Sans"), 16));
  plotButton_->setDefault(true);

  setTabOrder(grid_, plotButton_);
  grid_->setFocus();
  PlaceControls(kClientHeight);
}

// The designed places, for a client of the designed height; a shorter client shortens the
// table and moves what lies under it up.
void DataWindow::PlaceControls(int clientHeight) {
  if (grid_ == nullptr || plotButton_ == nullptr) return;  // still being built
  const int shorter = std::clamp(kClientHeight - clientHeight, 0, kGridHeight - kShortestGrid);
  grid_->setGeometry(20, 20, 476, kGridHeight - shorter);
  statisticsGrid_->setGeometry(20, 392 - shorter, 451, 110);
  results_->setGeometry(480, 384 - shorter, 247, 120);
  plotButton_->setGeometry(201, 527 - shorter, 182, 34);
}

void DataWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  bar->setObjectName(QStringLiteral("MainMenu1"));
  using C = DataCommand;
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->menuAction()->setObjectName(QStringLiteral("File1"));
  AddItem(file, C::New, "New1", "&New");
  AddItem(file, C::Open, "Open1", "&Open");
  AddItem(file, C::Save, "Save1", "&Save");
  AddItem(file, C::SaveAs, "SaveAs1", "S&ave As");
  AddItem(file, C::Close, "Close1", "&Close");
  AddItem(file, C::Print, "Print1", "&Print");
  AddItem(file, C::Exit, "Exit1", "&Exit");
  AddItem(nullptr, C::InsertRow, "InserRow1", "&Insert Row");
  AddItem(nullptr, C::DeleteRow, "DeleteRow1", "&Delete Row");
  AddItem(nullptr, C::AddColumn, "AddCol1", "&Add Col");
  AddItem(nullptr, C::DeleteColumn, "DeleteCol1", "D&elete Col");
  QMenu* stats = bar->addMenu(QStringLiteral("&Statistics"));
  stats->menuAction()->setObjectName(QStringLiteral("Stats1"));
  stats->menuAction()->setToolTip(QStringLiteral("Get descriptive statistics"));
  stats->menuAction()->setStatusTip(QStringLiteral("Get descriptive statistics"));
  AddItem(stats, C::Descriptive, "Descriptive1", "&Descriptive");
  AddItem(stats, C::LinearRegression, "LinearRegression1", "&Linear Regression");
}

// Without a menu the item goes on the bar itself.
QAction* DataWindow::AddItem(QMenu* menu, DataCommand command, const char* name,
                             const char* caption) {
  QAction* item = menu != nullptr ? menu->addAction(QString::fromUtf8(caption))
                                  : menuBar()->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromUtf8(name));
  items_[command] = item;
  return item;
}

void DataWindow::OnCommand(DataCommand command, std::function<void()> handler) {
  // A command ends an edit in progress first, as a click elsewhere would.
  auto guarded = [this, handler = std::move(handler)] {
    grid_->FinishEdit();
    Guard(handler);
    ShowTable();  // also after a command abandoned halfway
  };
  if (command == DataCommand::PlotYourData) {
    connect(plotButton_, &QPushButton::clicked, this, guarded);
    return;
  }
  connect(items_.at(command), &QAction::triggered, this, guarded);
}

void DataWindow::OnFileDropped(std::function<void(const QString&)> handler) {
  fileDropped_ = std::move(handler);
}

void DataWindow::OnFiguresDropped(std::function<void()> handler) {
  figuresDropped_ = std::move(handler);
}

void DataWindow::DropStaleFigures() {
  if (table_.revision == figuresRevision_) return;
  figuresRevision_ = table_.revision;
  statistics_.Clear();
  statisticsModel_->Reload();
  statisticsGrid_->hide();
  results_->clear();
  results_->hide();
  if (figuresDropped_) figuresDropped_();
}

// A drop is always taken as a copy: a source that honours a move would delete the file.
void DataWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (DraggedDataFile(event->mimeData()).isEmpty()) return QMainWindow::dragEnterEvent(event);
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void DataWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (DraggedDataFile(event->mimeData()).isEmpty()) return QMainWindow::dragMoveEvent(event);
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

// The file opens once the drop has ended, so that the save question does not hold the
// drag's source waiting.
void DataWindow::dropEvent(QDropEvent* event) {
  const QString path = DraggedDataFile(event->mimeData());
  if (path.isEmpty()) return QMainWindow::dropEvent(event);
  event->setDropAction(Qt::CopyAction);
  event->accept();
  QMetaObject::invokeMethod(
      this,
      [this, path] {
        if (!fileDropped_) return;
        grid_->FinishEdit();
        Guard([this, path] { fileDropped_(path); });
        ShowTable();
      },
      Qt::QueuedConnection);
}

void DataWindow::ShowTable() {
  DropStaleFigures();
  tableModel_->Reload();
  setWindowTitle(QString::fromStdString(table_.caption));
  if (!grid_->currentIndex().isValid()) grid_->SetCurrentCell(1, 1);
}

int DataWindow::CurrentColumn() const {
  return grid_->CurrentColumn();
}

int DataWindow::CurrentRow() const {
  return grid_->CurrentRow();
}

void DataWindow::SetCurrentCell(int col, int row) {
  grid_->SetCurrentCell(col, row);
}

void DataWindow::EnterGrid() {
  const bool fresh = grafyx::EnterGrid(table_);
  ShowTable();
  if (fresh) SetCurrentCell(1, 1);
}

void DataWindow::ShowStatistics() {
  statisticsModel_->Reload();
  FitStatisticsColumns();
  statisticsGrid_->show();
}

// Every figure is shown whole: a column is as wide as its widest figure, and never
// narrower than the designed 64 (labels) or 70 pixels; the grid scrolls sideways.
void DataWindow::FitStatisticsColumns() {
  for (int c = 0; c < statisticsModel_->columnCount(); ++c) {
    const int designed = c == 0 ? 64 : 70;
    statisticsGrid_->resizeColumnToContents(c);
    if (statisticsGrid_->columnWidth(c) < designed) statisticsGrid_->setColumnWidth(c, designed);
  }
}

void DataWindow::HideStatistics() {
  statisticsGrid_->hide();
}

void DataWindow::AppendResults(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) results_->appendPlainText(QString::fromStdString(line));
}

void DataWindow::ShowResults() {
  results_->show();
}

void DataWindow::HideResults() {
  results_->hide();
}

QStringList DataWindow::ResultLines() const {
  QStringList lines = results_->toPlainText().split(QLatin1Char('\n'));
  if (lines.size() == 1 && lines.front().isEmpty()) lines.clear();
  return lines;
}

// Showing the window puts the focus in the grid, which is entering it.
void DataWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  grid_->setFocus();
  Guard([this] { EnterGrid(); });
}

int DataWindow::DataColumnWidth() const {
  return grid_->columnWidth(0);
}

}  // namespace grafyx
