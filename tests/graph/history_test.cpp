/*
 * Checks the history of drawn functions in AppState: RecordDrawnFunction puts a newly drawn text
 * in front with its colour, keeps five, recolours on a colour change and skips failed traces;
 * TakeFromHistory brings an entry forward; parametric mode fills separate x and y histories.
 */
#include "graph/history.h"

#include <gtest/gtest.h>

#include "state/app_state.h"

namespace grafyx {
namespace {

std::vector<std::string> Texts(const FuncArray& history) {
  std::vector<std::string> texts;
  for (const FuncRec& r : history) texts.push_back(r.text);
  return texts;
}

// Marks the text as new, as drawing a fresh function does, then records it; failed plays a trace
// that could not evaluate.
void Draw(AppState& s, const std::string& text, Color color, bool failed = false) {
  s.funcText = text;
  s.graphColor = color;
  s.newFunction = true;
  s.evalFailed = failed;
  RecordDrawnFunction(s, s, s.evalFailed);
}

TEST(History, KeepsTheLastFiveNewestFirstInTheirColours) {
  AppState s;
  const char* names[] = {"a", "b", "c", "d", "e", "f"};
  // Colours 0x10 to 0x60 tell the entries apart: after six draws "a" has dropped off and "f", the
  // newest, holds 0x60.
  for (int i = 0; i < 6; ++i) Draw(s, names[i], 0x000010u * (i + 1));
  EXPECT_EQ(Texts(s.funcHistory), (std::vector<std::string>{"f", "e", "d", "c", "b"}));
  EXPECT_EQ(s.funcHistory[0].color, 0x000060u);
  EXPECT_EQ(s.funcHistory[4].color, 0x000020u);
  EXPECT_FALSE(s.newFunction);
}

TEST(History, RedrawingInANewColourRecolours) {
  AppState s;
  Draw(s, "x^2", 0xFF0000);
  s.graphColor = 0x0000FF;
  s.colorChanged = true;
  RecordDrawnFunction(s, s, s.evalFailed);
  EXPECT_EQ(s.funcHistory[0], (FuncRec{"x^2", 0x0000FF}));
  EXPECT_EQ(s.funcHistory[1].text, "0");
}

TEST(History, AFailedTraceIsNotRecordedAndStaysNew) {
  AppState s;
  Draw(s, "x+*", 0xFF0000, true);
  EXPECT_EQ(s.funcHistory[0].text, "0");
  EXPECT_TRUE(s.newFunction);
}

TEST(History, ChoosingAnEntryPutsItInFront) {
  AppState s;
  for (const char* name : {"E", "D", "C", "B", "A"}) Draw(s, name, 0xFF0000);
  s.funcHistory[2].color = 0x00FF00;
  // Position 3 picks C, held at index 2 and recoloured green, so it counts from one; C is copied
  // to the front, keeping its colour, and E drops off the end.
  TakeFromHistory(s, s, 3);
  EXPECT_EQ(Texts(s.funcHistory), (std::vector<std::string>{"C", "A", "B", "C", "D"}));
  EXPECT_EQ(s.funcText, "C");
  EXPECT_EQ(s.graphColor, 0x00FF00u);
}

TEST(History, ParametricModeKeepsPairs) {
  AppState s;
  s.plotMode = PlotMode::kParametric;
  s.xFuncText = "cos(t)";
  s.yFuncText = "sin(t)";
  s.graphColor = 0x008000;
  s.newFunction = true;
  RecordDrawnFunction(s, s, s.evalFailed);
  EXPECT_EQ(s.xHistory[0], (FuncRec{"cos(t)", 0x008000}));
  EXPECT_EQ(s.yHistory[0], (FuncRec{"sin(t)", 0x008000}));
  EXPECT_EQ(s.funcHistory[0].text, "0");
}

}  // namespace
}  // namespace grafyx
