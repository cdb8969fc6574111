#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/program.h"
#include "support/scripted_interaction.h"

namespace grafyx {

// A whole program with all its windows, driven headless on a 1920 x 1080 screen.
// Fails the test on any dialog nobody scripted and on scripted answers never used.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedInteraction ui;
  std::unique_ptr<Program> program;
  AppState& state() { return program->state; }
};

}  // namespace grafyx
