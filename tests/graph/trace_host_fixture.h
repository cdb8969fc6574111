#pragma once

#include <functional>
#include <string>
#include <vector>

#include "graph/tracer.h"
#include "platform/number_format.h"
#include "platform/recording_canvas.h"
#include "state/app_state.h"

namespace grafyx {

// A trace host that records: the strokes on the graph image, the listing rows, and
// how often events were pumped. `onPump` plays the user clicking during a trace, and
// `onWait` during the pause before a segment.
class RecordingTraceHost final : public TraceHost {
 public:
  RecordingTraceHost(int width, int height) : canvas(width, height) {}

  RecordingCanvas canvas;
  std::vector<std::string> rows;  // as the listing shows them
  int pumps = 0;
  int waits = 0;
  bool hidden = false;
  int marksOnGraph = 0, marksOffGraph = 0;  // as the tracer tells them
  bool join = false, roundSymbol = true, dotSymbol = false;
  std::function<void(int pump)> onPump;
  std::function<void(int wait)> onWait;

  Canvas& GraphCanvas() override { return canvas; }
  void PumpEvents() override {
    ++pumps;
    if (onPump) onPump(pumps);
  }
  void Wait(int) override {
    ++waits;
    if (onWait) onWait(waits);
  }
  void ClearRows() override { rows.clear(); }
  void AddRow(const ValueRow& row) override {
    rows.push_back(FormatRow(row, LocalDecimalSeparator()));
  }
  void HideValues() override { hidden = true; }
  bool JoinPoints() const override { return join; }
  bool RoundSymbol() const override { return roundSymbol; }
  bool DotSymbol() const override { return dotSymbol; }
  void NoteMark(bool onGraph) override { (onGraph ? marksOnGraph : marksOffGraph) += 1; }

  // The strokes that paint something: lines between two different points.
  std::vector<RecordingCanvas::Op> Segments() const {
    std::vector<RecordingCanvas::Op> segments;
    for (const auto& op : canvas.Lines())
      if (!(op.points[0] == op.points[1])) segments.push_back(op);
    return segments;
  }
};

// A trace's parts, all taken from the one state record of a test.
inline TraceParts TracePartsOf(AppState& s) {
  return {s, s, s, s, s, s};
}

}  // namespace grafyx
