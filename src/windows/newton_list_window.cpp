/*
 * Builds the modal listing of Newton-Raphson iterations: a menu bar, a monospaced heading over a
 * ListingBox, and a centred Close button. Save, Save As and Print are stored by ListingCommand so
 * that OnCommand can attach handlers to them later, while Cut and Copy go straight to the
 * ListingBox. Exit and Close both end the dialog through Leave. The remaining methods pass
 * straight through to the heading or the ListingBox.
 */
#include "windows/newton_list_window.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/interaction.h"
#include "windows/listing_box.h"

namespace grafyx {

NewtonListWindow::NewtonListWindow() {
  setObjectName(QStringLiteral("NewtList"));
  setWindowTitle(QStringLiteral("Newton-Raphson Iterations"));
  resize(480, 520);

  auto* layout = new QVBoxLayout(this);
  menu_ = new QMenuBar(this);
  // Kept as a widget inside the window, so setMenuBar below places it above the heading on every
  // platform.
  menu_->setNativeMenuBar(false);
  layout->setMenuBar(menu_);

  QMenu* file = menu_->addMenu(QStringLiteral("&File"));
  file->menuAction()->setObjectName(QStringLiteral("File1"));
  auto addItem = [](QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    return item;
  };
  items_[ListingCommand::Save] = addItem(file, "Save1", "&Save");
  items_[ListingCommand::SaveAs] = addItem(file, "SaveAs1", "Save&As");
  items_[ListingCommand::Print] = addItem(file, "Print1", "&Print");
  QMenu* edit = menu_->addMenu(QStringLiteral("&Edit"));
  edit->menuAction()->setObjectName(QStringLiteral("Edit1"));
  QAction* cut = addItem(edit, "Cut1", "Cu&t");
  QAction* copy = addItem(edit, "Copy1", "&Copy");
  QAction* exit = menu_->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("Exit1"));

  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(14);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("Label1"));
  heading_->setFont(mono);
  rows_ = new ListingBox(this);
  rows_->setObjectName(QStringLiteral("Values"));
  // The heading is indented by the listing's text indent, so its column titles line up with the
  // text of the rows below.
  heading_->setContentsMargins(rows_->TextIndent(), 0, 0, 0);
  rows_->setAccessibleName(QStringLiteral("Newton-Raphson iterations"));
  closeButton_ = new QPushButton(QStringLiteral("Close"), this);
  closeButton_->setObjectName(QStringLiteral("CloseBtn"));
  // Not an autodefault button, so pressing Enter inside the dialog does not close it through this
  // button.
  closeButton_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(closeButton_);
  buttons->addStretch();
  layout->addWidget(heading_);
  layout->addWidget(rows_);
  layout->addLayout(buttons);

  connect(cut, &QAction::triggered, rows_, &ListingBox::CutSelection);
  connect(copy, &QAction::triggered, rows_, &ListingBox::CopySelection);
  connect(exit, &QAction::triggered, this, &NewtonListWindow::Leave);
  connect(closeButton_, &QPushButton::clicked, this, &NewtonListWindow::Leave);
}

// Exit and Close leave the same way: the rows go and the modal showing ends.
void NewtonListWindow::Leave() {
  rows_->ClearRows();
  done(static_cast<int>(ModalResult::Close));
}

void NewtonListWindow::SetHeading(const QString& text) {
  heading_->setText(text);
}

void NewtonListWindow::SetRows(const std::vector<std::string>& rows) {
  rows_->SetRows(rows);
}

QStringList NewtonListWindow::Lines() const {
  return rows_->Lines();
}

void NewtonListWindow::MoveToStart() {
  rows_->MoveToStart();
}

void NewtonListWindow::OnCommand(ListingCommand command, std::function<void()> handler) {
  // items_ holds only Save, SaveAs and Print, so at() throws std::out_of_range for any other
  // command; the connection is dropped when the dialog is destroyed.
  connect(items_.at(command), &QAction::triggered, this, std::move(handler));
}

QPlainTextEdit& NewtonListWindow::TextBox() {
  return *rows_;
}

}  // namespace grafyx
