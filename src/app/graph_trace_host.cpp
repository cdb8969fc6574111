#include "app/graph_trace_host.h"

#include <QAction>

#include "app/program.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "windows/function_values_window.h"
#include "windows/graph_window.h"

namespace grafyx {

ScreenTraceHost::ScreenTraceHost(Program& program) : program_(program), lastPump_(TickCountMs()) {}

ScreenTraceHost::~ScreenTraceHost() {
  program_.FuncList->FlushRows();
}

Canvas& ScreenTraceHost::GraphCanvas() {
  return program_.Screen1->GraphImage();
}

void ScreenTraceHost::PumpEvents() {
  const std::int64_t now = TickCountMs();
  if (now - lastPump_ < kPumpIntervalMs) return;
  program_.FuncList->FlushRows();
  ProcessEvents();
  lastPump_ = TickCountMs();
}

void ScreenTraceHost::Wait(int ms) {
  DelayMs(ms);
}

void ScreenTraceHost::ClearRows() {
  program_.FuncList->ClearRows();
}

void ScreenTraceHost::AddRow(const std::string& row) {
  program_.FuncList->AddRow(row);
}

void ScreenTraceHost::HideValues() {
  program_.FuncList->FlushRows();
  program_.FuncList->hide();
}

bool ScreenTraceHost::JoinPoints() const {
  return program_.Screen1->Joinpoints1->isChecked();
}
bool ScreenTraceHost::RoundSymbol() const {
  return program_.Screen1->N0Symbol1->isChecked();
}
bool ScreenTraceHost::DotSymbol() const {
  return program_.Screen1->Symbol1->isChecked();
}

}  // namespace grafyx
