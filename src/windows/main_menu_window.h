#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "state/plot_mode.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace grafyx {

// The main menu: six numbered choices, the version memo and a picture.
class MainMenuWindow final : public QWidget {
  Q_OBJECT

 public:
  MainMenuWindow();

  // Places the two panels side by side (a start-up step).
  void PlacePanels();
  // Runs `command` with the choice's mode (numbered 1..6, quit last) when a choice is clicked.
  void OnChoice(const std::function<void(PlotMode choice)>& command);
  // Runs `command` when the Open Lesson button beside the choices is clicked.
  void OnOpenLesson(std::function<void()> command);
  // Runs `command` when the window is asked to close; the close goes ahead when it
  // returns true. Without one, closing always goes ahead.
  void OnCloseRequest(std::function<bool()> command);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QFrame* choicePanel_ = nullptr;
  QFrame* versionPanel_ = nullptr;
  QPlainTextEdit* versionMemo_ = nullptr;
  QLabel* picture_ = nullptr;
  std::array<QPushButton*, 6> choiceButtons_{};
  QPushButton* openLessonButton_ = nullptr;
  std::function<bool()> closeRequest_;
};

}  // namespace grafyx
