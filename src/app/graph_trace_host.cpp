/*
 * Lets the tracer draw on the graph image and fill the function-values listing, counting listed
 * points and marks for FoundAPoint and AllBeyondTheAxes. PumpEvents is meant to be called often:
 * it returns at once unless 8 ms have passed, and passes rows to the listing only every 40 ms.
 * Destruction finishes the listing's rows.
 */
#include "app/graph_trace_host.h"

#include "platform/clock.h"
#include "platform/events.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"

namespace grafyx {

GraphTraceHost::GraphTraceHost(GraphWindow& screen, FunctionValuesWindow& values)
    : screen_(screen), values_(values), lastPump_(TickCountMs()), lastListing_(lastPump_) {}

GraphTraceHost::~GraphTraceHost() {
  values_.FinishRows();
}

Canvas& GraphTraceHost::GraphCanvas() {
  return screen_.GraphImage();
}

void GraphTraceHost::PumpEvents() {
  const std::int64_t now = TickCountMs();
  // Called 5 ms after the last pump, this returns without running events.
  if (now - lastPump_ < kPumpIntervalMs) return;
  if (now - lastListing_ >= kListingIntervalMs) {
    values_.FlushRows();
    lastListing_ = now;
  }
  ProcessEvents();
  // The clock is read again so time spent handling events is not counted toward the next interval.
  lastPump_ = TickCountMs();
}

void GraphTraceHost::Wait(int ms) {
  DelayMs(ms);
}

void GraphTraceHost::ClearRows() {
  values_.ClearRows();
}

void GraphTraceHost::AddRow(const ValueRow& row) {
  ++pointsListed_;
  values_.AddRow(row);
}

// Hidden first, the listing keeps the last rows as numbers until it is shown again.
void GraphTraceHost::HideValues() {
  values_.hide();
  values_.FinishRows();
}

bool GraphTraceHost::JoinPoints() const {
  return screen_.JoinPoints();
}
bool GraphTraceHost::RoundSymbol() const {
  return screen_.RoundSymbol();
}
bool GraphTraceHost::DotSymbol() const {
  return screen_.DotSymbol();
}

void GraphTraceHost::NoteMark(bool onGraph) {
  ++marks_;
  if (onGraph) ++marksOnGraph_;
}

}  // namespace grafyx
