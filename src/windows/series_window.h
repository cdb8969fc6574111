#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "windows/listing_command.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace grafyx {

class ListingBox;

// What the user can ask of the series window beyond its own Cut, Copy, Exit and Close.
enum class SeriesCommand { KthTerm, Compute, Parameters, Help, Save, SaveAs, Print };

// The two edits of the range of k.
enum class SeriesBound { Start, End };

// The series window: the term's caption, the range of k, Compute, the listing of terms
// and running sums with the sum under it. It stays open beside the graph window.
class SeriesWindow final : public QMainWindow {
  Q_OBJECT

 public:
  SeriesWindow();
  ~SeriesWindow() override;

  void OnCommand(SeriesCommand command, std::function<void()> handler);
  // Runs `handler` with the edit's text after every change the user makes to it.
  void OnBoundEdited(std::function<void(SeriesBound bound, const QString& text)> handler);
  // Runs `handler` when the edit loses the focus.
  void OnBoundLeft(std::function<void(SeriesBound bound)> handler);

  void SetTermCaption(const QString& text);
  void SetBoundText(SeriesBound bound, const QString& text);
  QString BoundText(SeriesBound bound) const;
  void SetSumCaption(const QString& text);

  void SetRows(const std::vector<std::string>& rows);
  void ClearRows();
  QStringList Lines() const;
  // The text box, for the commands every listing window shares.
  QPlainTextEdit& TextBox();
  // Puts the text cursor at the start of the listing.
  void MoveToStart();

  // The file the listing was last saved to; empty for a new listing.
  QString fileName;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void BuildMenu();
  QLineEdit* Edit(SeriesBound bound) const;

  QLabel* termCaption_ = nullptr;
  QLineEdit* startEdit_ = nullptr;
  QLineEdit* endEdit_ = nullptr;
  QPushButton* computeButton_ = nullptr;
  QLabel* heading_ = nullptr;
  ListingBox* rows_ = nullptr;
  QLabel* sumCaption_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  std::map<SeriesCommand, QAction*> items_;
  std::function<void(SeriesBound, const QString&)> boundEdited_;
  std::function<void(SeriesBound)> boundLeft_;
};

}  // namespace grafyx
