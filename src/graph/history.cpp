/*
 * Keeps the function histories of the current mode, newest first, for a fixed-size array whose
 * last entry falls out on each push. PushHistory shifts and writes the front and clears
 * newFunction; RecordDrawnFunction and TakeFromHistory both end in it. A taken entry is copied to
 * the front, so it is then listed twice.
 */
#include "graph/history.h"

#include <algorithm>

namespace grafyx {

namespace {

void Push(FuncArray& history, const std::string& text, Color color) {
  // Every entry moves back one place and the last one is overwritten.
  std::shift_right(history.begin(), history.end(), 1);
  history[0] = FuncRec{text, color};
}

}  // namespace

void PushHistory(FunctionTexts& texts, Color color) {
  if (texts.plotMode == PlotMode::kParametric) {
    Push(texts.xHistory, texts.xFuncText, color);
    Push(texts.yHistory, texts.yFuncText, color);
  } else {
    Push(texts.funcHistory, texts.funcText, color);
  }
  texts.newFunction = false;
}

void RecordDrawnFunction(FunctionTexts& texts, const Appearance& looks, bool traceFailed) {
  // Only a function already recorded is recoloured: its entry is the front one.
  if (looks.colorChanged && !texts.newFunction) {
    if (texts.plotMode == PlotMode::kParametric) {
      texts.xHistory[0].color = looks.graphColor;
      texts.yHistory[0].color = looks.graphColor;
    } else {
      texts.funcHistory[0].color = looks.graphColor;
    }
  }
  if (texts.newFunction && !traceFailed) PushHistory(texts, looks.graphColor);
}

void TakeFromHistory(FunctionTexts& texts, Appearance& looks, int choice) {
  // Choice 1 is index 0. In parametric mode the colour comes from xHistory, since both histories
  // are pushed together in one colour.
  const std::size_t k = static_cast<std::size_t>(choice - 1);
  if (texts.plotMode == PlotMode::kParametric) {
    texts.xFuncText = texts.xHistory[k].text;
    texts.yFuncText = texts.yHistory[k].text;
    looks.graphColor = texts.xHistory[k].color;
  } else {
    texts.funcText = texts.funcHistory[k].text;
    looks.graphColor = texts.funcHistory[k].color;
  }
  PushHistory(texts, looks.graphColor);
}

}  // namespace grafyx
