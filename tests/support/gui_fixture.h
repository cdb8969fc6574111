#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/program.h"
#include "support/program_view.h"
#include "support/scripted_interaction.h"
#include "windows/graph_window.h"

namespace grafyx {

// The named child of a window or dialog; a missing one fails the test with its name.
template <typename T>
T& ChildOf(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromUtf8(name));
  if (child == nullptr) throw std::runtime_error(std::string("no child named ") + name);
  return *child;
}

// A whole program with all its windows, driven headless on a 1920 x 1080 screen.
// Fails the test on any dialog nobody scripted and on scripted answers never used.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ProgramView program() const { return ProgramView(*running_); }
  AppState& state() { return program().state(); }
  GraphWindow& screen() { return *program().graphWindow(); }
  // Clicks choice '1'..'6' of the main menu.
  void ClickChoice(char mode);
  // Clicks the main menu's choice of `mode`.
  void ClickChoice(PlotMode mode) { ClickChoice(ModeChar(mode)); }
  // Controls and menu items of the graph window, by their names.
  template <typename T = QWidget>
  T& Child(const char* name) {
    return ChildOf<T>(screen(), name);
  }
  QAction& Item(const char* name) { return Child<QAction>(name); }
  QLabel& Label(const char* name) { return Child<QLabel>(name); }

  ScriptedInteraction ui;
  std::unique_ptr<Program> running_;
};

}  // namespace grafyx
