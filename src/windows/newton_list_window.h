#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "windows/listing_command.h"

class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace grafyx {

class ListingBox;

// The Newton-Raphson iterations listing, shown modally: a column heading over the rows
// of one run. Close and Exit empty it and end the modal showing.
class NewtonListWindow final : public QDialog {
  Q_OBJECT

 public:
  NewtonListWindow();

  void SetHeading(const QString& text);
  // Replaces the listing with the lines of a run.
  void SetRows(const std::vector<std::string>& rows);
  QStringList Lines() const;
  // The text box, for the commands every listing window shares.
  QPlainTextEdit& TextBox();
  // Puts the text cursor at the start of the listing.
  void MoveToStart();

  void OnCommand(ListingCommand command, std::function<void()> handler);

  // The file the listing was last saved to; empty for a new listing.
  QString fileName;

 private:
  void Leave();

  QMenuBar* menu_ = nullptr;
  QLabel* heading_ = nullptr;
  ListingBox* rows_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  std::map<ListingCommand, QAction*> items_;
};

}  // namespace grafyx
