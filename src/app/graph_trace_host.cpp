#include "app/graph_trace_host.h"

#include "app/program.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"

namespace grafyx {

GraphTraceHost::GraphTraceHost(Program& program)
    : program_(program), lastPump_(TickCountMs()), lastListing_(lastPump_) {}

GraphTraceHost::~GraphTraceHost() {
  program_.functionValues->FinishRows();
}

Canvas& GraphTraceHost::GraphCanvas() {
  return program_.graphWindow->GraphImage();
}

void GraphTraceHost::PumpEvents() {
  const std::int64_t now = TickCountMs();
  if (now - lastPump_ < kPumpIntervalMs) return;
  if (now - lastListing_ >= kListingIntervalMs) {
    program_.functionValues->FlushRows();
    lastListing_ = now;
  }
  ProcessEvents();
  lastPump_ = TickCountMs();
}

void GraphTraceHost::Wait(int ms) {
  DelayMs(ms);
}

void GraphTraceHost::ClearRows() {
  program_.functionValues->ClearRows();
}

void GraphTraceHost::AddRow(const ValueRow& row) {
  ++pointsListed_;
  program_.functionValues->AddRow(row);
}

// Hidden first, the listing keeps the last rows as numbers until it is shown again.
void GraphTraceHost::HideValues() {
  program_.functionValues->hide();
  program_.functionValues->FinishRows();
}

bool GraphTraceHost::JoinPoints() const {
  return program_.graphWindow->JoinPoints();
}
bool GraphTraceHost::RoundSymbol() const {
  return program_.graphWindow->RoundSymbol();
}
bool GraphTraceHost::DotSymbol() const {
  return program_.graphWindow->DotSymbol();
}

}  // namespace grafyx
