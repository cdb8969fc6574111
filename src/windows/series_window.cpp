/*
 * Builds the series window from a caption, the two range edits with Compute, a navy panel holding
 * the listing, and the sum caption with Close, then a menu bar whose command items are recorded in
 * items_. Callers attach behaviour afterwards: OnCommand connects a handler to a recorded item or
 * to Compute, and OnBoundEdited and OnBoundLeft store one handler each, called from the edits'
 * textEdited signals and from the FocusOut events eventFilter receives. The setters and getters
 * only pass text and rows to the widgets, and the listing's own work goes to ListingBox.
 */
#include "windows/series_window.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/listing_box.h"

namespace grafyx {

namespace {

// Sizes are set in pixels rather than points, matching the pixel widths the window gives its
// controls.
QFont MonoFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The object name lets the label be found by name with findChild, as the tests find controls.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromUtf8(name));
  return label;
}

}  // namespace

// CreateControls must run before BuildMenu, because BuildMenu connects Cut and Copy to rows_,
// which CreateControls makes.
SeriesWindow::SeriesWindow() {
  setObjectName(QStringLiteral("SeriesForm"));
  setWindowTitle(QStringLiteral("Sum of a Series"));
  resize(580, 600);
  CreateControls();
  BuildMenu();
}

// The edits lose the focus as they go; nothing is to be told about that any more.
SeriesWindow::~SeriesWindow() {
  // The handler is cleared before the filters go, so a FocusOut that still reaches eventFilter
  // finds no handler and calls nothing.
  boundLeft_ = nullptr;
  startEdit_->removeEventFilter(this);
  endEdit_->removeEventFilter(this);
}

void SeriesWindow::CreateControls() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);

  termCaption_ = MakeLabel(central, "Label1");
  termCaption_->setFont(MonoFont(16, true));
  termCaption_->setStyleSheet(QStringLiteral("color: #0000FF;"));
  layout->addWidget(termCaption_);

  auto* range = new QGridLayout;
  startEdit_ = new QLineEdit(central);
  startEdit_->setObjectName(QStringLiteral("Edit1"));
  endEdit_ = new QLineEdit(central);
  endEdit_->setObjectName(QStringLiteral("Edit2"));
  // Both edits get the same font and width, and the window filters their events so that
  // eventFilter can report when either one loses the focus.
  for (QLineEdit* edit : {startEdit_, endEdit_}) {
    edit->setFont(MonoFont(14));
    edit->setFixedWidth(90);
    edit->installEventFilter(this);
  }
  QLabel* startCaption = MakeLabel(central, "Label2", QStringLiteral("Start k at"));
  QLabel* endCaption = MakeLabel(central, "Label3", QStringLiteral("End k at"));
  // The captions name the edits for a screen reader.
  startCaption->setBuddy(startEdit_);
  endCaption->setBuddy(endEdit_);
  range->addWidget(startCaption, 0, 0);
  range->addWidget(startEdit_, 0, 1);
  range->addWidget(endCaption, 1, 0);
  range->addWidget(endEdit_, 1, 1);
  computeButton_ = new QPushButton(QStringLiteral("Compute The Sum"), central);
  computeButton_->setObjectName(QStringLiteral("Compute"));
  // Enter in the range of k computes the sum.
  computeButton_->setDefault(true);
  // Compute spans both rows in column 3, and the empty column 2 takes all spare width, so the
  // edits stay at the left and the button at the right.
  range->addWidget(computeButton_, 0, 3, 2, 1);
  range->setColumnStretch(2, 1);
  layout->addLayout(range);

  auto* panel = new QFrame(central);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  QPalette navy = panel->palette();
  navy.setColor(QPalette::Window, QColor(0, 0, 0x80));
  navy.setColor(QPalette::WindowText, Qt::white);
  panel->setPalette(navy);
  auto* panelLayout = new QVBoxLayout(panel);
  // The spaces in the heading line its words up over the columns of the listing's rows.
  heading_ = MakeLabel(panel, "Label4", QStringLiteral(" k        a(k)               Sum"));
  heading_->setFont(MonoFont(14, true));
  rows_ = new ListingBox(panel);
  rows_->setObjectName(QStringLiteral("SeriesVals"));
  // The selection stays visible while the focus is elsewhere, for Cut and Copy.
  QPalette selection = rows_->palette();
  selection.setColor(QPalette::Inactive, QPalette::Highlight,
                     selection.color(QPalette::Active, QPalette::Highlight));
  selection.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     selection.color(QPalette::Active, QPalette::HighlightedText));
  rows_->setPalette(selection);
  // The heading is indented by the listing's text indent so that its columns start where the rows'
  // text starts.
  heading_->setContentsMargins(rows_->TextIndent(), 0, 0, 0);
  rows_->setAccessibleName(QStringLiteral("Terms and partial sums"));
  panelLayout->addWidget(heading_);
  panelLayout->addWidget(rows_);
  // Stretch 1 gives the panel, and so the listing, all spare height of the window.
  layout->addWidget(panel, 1);

  auto* bottom = new QHBoxLayout;
  sumCaption_ = MakeLabel(central, "Label5");
  sumCaption_->setFont(MonoFont(16, true));
  sumCaption_->setStyleSheet(QStringLiteral("color: #0000FF;"));
  closeButton_ = new QPushButton(QStringLiteral("Close"), central);
  closeButton_->setObjectName(QStringLiteral("CloseBtn"));
  bottom->addWidget(sumCaption_, 1);
  bottom->addWidget(closeButton_);
  layout->addLayout(bottom);
  setCentralWidget(central);

  // textEdited fires only for the user's changes, not for SetBoundText, so text set by the program
  // reaches no handler; with no handler set, edits are ignored.
  connect(startEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (boundEdited_) boundEdited_(SeriesBound::Start, text);
  });
  connect(endEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (boundEdited_) boundEdited_(SeriesBound::End, text);
  });
  // Close hides the window and empties the listing.
  connect(closeButton_, &QPushButton::clicked, this, [this] {
    hide();
    ClearRows();
  });
}

void SeriesWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  // Each item is stored under its command so that OnCommand can find it later; Compute has no
  // item, as it is the button.
  auto addItem = [this, bar](SeriesCommand command, const char* name, const char* caption) {
    QAction* item = bar->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    items_[command] = item;
  };
  addItem(SeriesCommand::KthTerm, "kthterm1", "&K th term");
  addItem(SeriesCommand::Parameters, "Parameters1", "&Parameters");
  addItem(SeriesCommand::Print, "Print1", "P&rint");
  addItem(SeriesCommand::SaveAs, "SaveAs1", "S&ave As");
  addItem(SeriesCommand::Save, "Save1", "&Save");
  // Cut, Copy and Exit are not in items_: this method connects them itself, and OnCommand cannot
  // reach them.
  QMenu* edit = bar->addMenu(QStringLiteral("E&dit"));
  edit->menuAction()->setObjectName(QStringLiteral("EditMenu1"));
  QAction* cut = edit->addAction(QStringLiteral("Cu&t"));
  cut->setObjectName(QStringLiteral("Cut1"));
  QAction* copy = edit->addAction(QStringLiteral("&Copy"));
  copy->setObjectName(QStringLiteral("Copy1"));
  addItem(SeriesCommand::Help, "Help1", "&GrafyxHelp");
  QAction* exit = bar->addAction(QStringLiteral("&Exit"));
  exit->setObjectName(QStringLiteral("Exit1"));

  connect(cut, &QAction::triggered, rows_, &ListingBox::CutSelection);
  connect(copy, &QAction::triggered, rows_, &ListingBox::CopySelection);
  // Exit closes the window and empties the listing.
  connect(exit, &QAction::triggered, this, [this] {
    close();
    ClearRows();
  });
}

void SeriesWindow::OnCommand(SeriesCommand command, std::function<void()> handler) {
  // Help is connected as given, without the wrapper below that hands the focus back.
  if (command == SeriesCommand::Help) {
    connect(items_.at(command), &QAction::triggered, this, std::move(handler));
    return;
  }
  // A dialog the command opens hands the keyboard back to the window behind it, which
  // the window manager takes to be the graph window: the keys come back here instead.
  auto run = [this, handler = std::move(handler)] {
    handler();
    // The window is activated again only if it is still shown and does not already hold the focus,
    // so a handler that hid it does not bring it back.
    if (isVisible() && QGuiApplication::focusWindow() != windowHandle()) activateWindow();
  };
  // Compute goes to the button; every other command has an item stored by BuildMenu, so at() finds
  // it.
  if (command == SeriesCommand::Compute) {
    connect(computeButton_, &QPushButton::clicked, this, run);
    return;
  }
  connect(items_.at(command), &QAction::triggered, this, run);
}

void SeriesWindow::OnBoundEdited(
    std::function<void(SeriesBound bound, const QString& text)> handler) {
  // A later call replaces the earlier handler; one handler is kept at a time.
  boundEdited_ = std::move(handler);
}

void SeriesWindow::OnBoundLeft(std::function<void(SeriesBound bound)> handler) {
  boundLeft_ = std::move(handler);
}

bool SeriesWindow::eventFilter(QObject* watched, QEvent* event) {
  // Both bounds are checked so that a FocusOut from either edit names its own bound, and nothing
  // is called while no handler is set.
  if (event->type() == QEvent::FocusOut && boundLeft_) {
    if (watched == startEdit_) boundLeft_(SeriesBound::Start);
    if (watched == endEdit_) boundLeft_(SeriesBound::End);
  }
  // The event is always passed on, so the edits still handle their own focus changes.
  return QMainWindow::eventFilter(watched, event);
}

// Any bound other than Start gives the end edit.
QLineEdit* SeriesWindow::Edit(SeriesBound bound) const {
  return bound == SeriesBound::Start ? startEdit_ : endEdit_;
}

void SeriesWindow::SetTermCaption(const QString& text) {
  termCaption_->setText(text);
}

void SeriesWindow::SetBoundText(SeriesBound bound, const QString& text) {
  Edit(bound)->setText(text);
}

QString SeriesWindow::BoundText(SeriesBound bound) const {
  return Edit(bound)->text();
}

void SeriesWindow::SetSumCaption(const QString& text) {
  sumCaption_->setText(text);
}

void SeriesWindow::SetRows(const std::vector<std::string>& rows) {
  rows_->SetRows(rows);
}

void SeriesWindow::ClearRows() {
  rows_->ClearRows();
}

QStringList SeriesWindow::Lines() const {
  return rows_->Lines();
}

void SeriesWindow::MoveToStart() {
  rows_->MoveToStart();
}

// The reference is to the listing inside this window and lives as long as the window does.
QPlainTextEdit& SeriesWindow::TextBox() {
  return *rows_;
}

}  // namespace grafyx
