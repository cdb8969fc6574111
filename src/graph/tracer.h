#pragma once

#include <string>

#include "platform/canvas.h"
#include "state/app_state.h"

namespace grafyx {

// What a trace needs of the window around it: the graph image, the event pump, the
// pause before each segment, the function-values listing and the Sequence menu.
class TraceHost {
 public:
  virtual ~TraceHost() = default;
  virtual Canvas& GraphCanvas() = 0;
  // Lets pending window events run; Cancel Draw may clear `drawing` meanwhile.
  virtual void PumpEvents() = 0;
  virtual void Wait(int ms) = 0;
  virtual void ClearRows() = 0;
  virtual void AddRow(const std::string& row) = 0;
  virtual void HideValues() = 0;

  // The Sequence menu's check marks.
  virtual bool JoinPoints() const = 0;
  virtual bool RoundSymbol() const = 0;  // " 0 Symbol"
  virtual bool DotSymbol() const = 0;    // ". Symbol"
};

// The four tracers. Each steps its variable across its range, evaluates the mode's
// texts, skips undefined points, lifts the pen across jumps and writes the listing.
// A syntax error stops the trace and sets evalFailed.
void TraceRectangular(AppState& s, TraceHost& host);
void TraceSequence(AppState& s, TraceHost& host);
void TracePolar(AppState& s, TraceHost& host);
void TraceParametric(AppState& s, TraceHost& host);

// Pen moves in world coordinates on the graph image.
void MoveToWorld(AppState& s, TraceHost& host, double x, double y);
void LineToWorld(AppState& s, TraceHost& host, double x, double y);
void PlotSymbol(AppState& s, TraceHost& host, double x, double y);

// The draw delay for each position of the draw-speed track bar.
int DrawDelayForSpeed(int position);

}  // namespace grafyx
