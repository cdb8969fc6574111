#include "graph/history.h"

#include <algorithm>

namespace grafyx {

namespace {

void Push(FuncArray& history, const std::string& text, Color color) {
  std::shift_right(history.begin(), history.end(), 1);
  history[0] = FuncRec{text, color};
}

}  // namespace

void PushHistory(AppState& s) {
  if (s.plotMode == kParametric) {
    Push(s.xHistory, s.xFuncText, s.graphColor);
    Push(s.yHistory, s.yFuncText, s.graphColor);
  } else {
    Push(s.funcHistory, s.funcText, s.graphColor);
  }
  s.newFunction = false;
}

void RecordDrawnFunction(AppState& s) {
  if (s.colorChanged && !s.newFunction) {
    if (s.plotMode == kParametric) {
      s.xHistory[0].color = s.graphColor;
      s.yHistory[0].color = s.graphColor;
    } else {
      s.funcHistory[0].color = s.graphColor;
    }
  }
  if (s.newFunction && !s.evalFailed) PushHistory(s);
}

void TakeFromHistory(AppState& s, int choice) {
  const std::size_t k = static_cast<std::size_t>(choice - 1);
  if (s.plotMode == kParametric) {
    s.xFuncText = s.xHistory[k].text;
    s.yFuncText = s.yHistory[k].text;
    s.graphColor = s.xHistory[k].color;
  } else {
    s.funcText = s.funcHistory[k].text;
    s.graphColor = s.funcHistory[k].color;
  }
  PushHistory(s);
}

}  // namespace grafyx
