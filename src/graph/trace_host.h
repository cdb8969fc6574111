#pragma once

#include "graph/value_rows.h"
#include "platform/canvas.h"

namespace grafyx {

// What a trace needs of the window around it: the graph image, the event pump, the
// pause before each segment, the function-values listing and the Sequence menu.
class TraceHost {
 public:
  virtual ~TraceHost() = default;
  virtual Canvas& GraphCanvas() = 0;
  // Lets pending window events run; Cancel Draw may stop the drawing meanwhile.
  virtual void PumpEvents() = 0;
  virtual void Wait(int ms) = 0;
  virtual void ClearRows() = 0;
  // A row of the function-values listing, as numbers: the host makes its text when shown.
  virtual void AddRow(const ValueRow& row) = 0;
  virtual void HideValues() = 0;

  // The Sequence menu's check marks.
  virtual bool JoinPoints() const = 0;
  virtual bool RoundSymbol() const = 0;  // " 0 Symbol"
  virtual bool DotSymbol() const = 0;    // ". Symbol"

  // Told of every point the pen moves to and every segment and symbol drawn, and
  // whether it reaches the graph image: a curve wholly beyond the axes shows nothing.
  virtual void NoteMark(bool /*onGraph*/) {}
};

}  // namespace grafyx
