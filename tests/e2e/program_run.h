#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "app/program.h"
#include "e2e/dialog_answers.h"
#include "support/program_view.h"
#include "windows/qt_interaction.h"

namespace grafyx::e2e {

// The whole program as main() starts it, with the real dialogs, on the X server the
// test runs under. A test lets a user work with it inside the program's own event loop
// and then looks at the files on disk and at what the program holds.
class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the program's event loop while `user` acts. Returns when the user is done, or
  // when the program ended: then Ended() is true. False when a fatal failure stopped the
  // user's steps (an ASSERT there leaves only the steps) or the run was stopped at its limit.
  [[nodiscard]] bool Run(const std::function<void()>& user);
  bool Ended() const { return ended_; }

  // Steps on the program's own windows.
  void ChooseOnMainMenu(char choice);
  // Choice 4, OK to its message, then the graph window's Data Table.
  void OpenDataTable();
  // Clicks the cell (col, row) of the data grid, types `text` and presses Enter.
  void TypeIntoCell(int col, int row, const QString& text);
  std::string Cell(int col, int row) const;

  // The test's own folder, empty at the start.
  QString PathOf(const QString& name) const;
  // The names of the files in it, sorted and joined by ", ".
  std::string FilesInFolder() const;
  QByteArray ContentsOf(const QString& name) const;

  // The running program, as the test reaches into it.
  ProgramView program() const { return ProgramView(*running_); }

  QTemporaryDir folder;
  QtInteraction ui;
  std::unique_ptr<Program> running_;
  // Gone before the program, so that no answer looks at a window that is gone.
  std::unique_ptr<DialogAnswers> answers;

 private:
  bool ended_ = false;
};

}  // namespace grafyx::e2e
