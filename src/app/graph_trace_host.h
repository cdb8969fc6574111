#pragma once

#include <cstdint>

#include "graph/tracer.h"

namespace grafyx {

class FunctionValuesWindow;
class GraphWindow;

// Tracing in the graph window: draws on the graph image, fills the function-values
// listing in batches and lets window events run often enough for Cancel Draw and the
// pointer to stay live, without paying for a full event round at every point.
class GraphTraceHost final : public TraceHost {
 public:
  GraphTraceHost(GraphWindow& screen, FunctionValuesWindow& values);
  ~GraphTraceHost() override;
  GraphTraceHost(const GraphTraceHost&) = delete;
  GraphTraceHost& operator=(const GraphTraceHost&) = delete;

  Canvas& GraphCanvas() override;
  void PumpEvents() override;
  void Wait(int ms) override;
  void ClearRows() override;
  void AddRow(const ValueRow& row) override;
  void HideValues() override;
  bool JoinPoints() const override;
  bool RoundSymbol() const override;
  bool DotSymbol() const override;
  void NoteMark(bool onGraph) override;

  // Whether the trace listed a point, that is, found one where the function has a value.
  bool FoundAPoint() const { return pointsListed_ > 0; }
  // Whether the drawing made marks and none of them reached the graph: all it drew lies
  // beyond the axes.
  bool AllBeyondTheAxes() const { return marks_ > 0 && marksOnGraph_ == 0; }

  // Events run at least this often during a trace.
  static constexpr int kPumpIntervalMs = 8;
  // The values listing on the screen takes the new rows about 25 times a second: writing
  // them at every pump would cost the draw more than the eye gains.
  static constexpr int kListingIntervalMs = 40;

 private:
  GraphWindow& screen_;
  FunctionValuesWindow& values_;
  std::int64_t lastPump_;
  std::int64_t lastListing_;
  std::int64_t pointsListed_ = 0;
  std::int64_t marks_ = 0;
  std::int64_t marksOnGraph_ = 0;
};

}  // namespace grafyx
