#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "graph/value_rows.h"
#include "windows/listing_command.h"

class QAction;
class QLabel;
class QPlainTextEdit;

namespace grafyx {

class ListingBox;
class ListingText;

// The function-values listing: a heading over the rows the tracers write.
class FunctionValuesWindow final : public QMainWindow {
  Q_OBJECT

 public:
  FunctionValuesWindow();

  // Rows arrive one at a time from a trace, as numbers, and reach the text box in
  // batches: setting many lines at once costs a fraction of appending them one by one.
  // A hidden listing keeps the numbers and makes their texts only when it is shown, so
  // a draw nobody lists pays next to nothing for them.
  void ClearRows();
  void AddRow(const ValueRow& row);
  void FlushRows();
  // The end of a listing: flushes, and says in one line how many rows were left out.
  void FinishRows();

  // A listing keeps at most this many rows; a tiny step would otherwise fill memory.
  static constexpr int kMaxRows = 100000;
  // Every line of the text box, pending rows included.
  QStringList Lines();

  // The column heading over the rows.
  void SetHeading(const QString& text);
  // The file the listing was last saved to; empty for a new listing.
  QString fileName;

  QPlainTextEdit& TextBox();
  void OnCommand(ListingCommand command, std::function<void()> handler);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void WriteRows();
  ListingText PendingText() const;
  QLabel* heading_ = nullptr;
  ListingBox* rows_ = nullptr;
  std::map<ListingCommand, QAction*> items_;
  std::vector<ValueRow> pending_;
  QString leftOutNote_;  // the last line of a listing that reached its limit
  bool cleared_ = false;
  int rowsKept_ = 0;
  long long rowsLeftOut_ = 0;
};

}  // namespace grafyx
