#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "state/draw_flow.h"

namespace grafyx {

class TraceHost;

// What a drawing draws: a traced curve, the data table's points, or one step of a
// parameter slider's sweep (which lists no rows).
enum class DrawKind { Trace, DataPlot, SliderSweep };

// The one place that starts a drawing, paces it, stops it and checks for the stop: the
// only writer of the flags in DrawFlow. A drawing lets window events run between its
// steps, so a command may arrive in the middle of one; such a command stops the drawing
// and waits here until it has unwound.
class DrawSession : private DrawFlowWriter {
 public:
  explicit DrawSession(DrawFlow& flow) : flow_(flow), pace_(flow.drawDelay) {}
  DrawSession(const DrawSession&) = delete;
  DrawSession& operator=(const DrawSession&) = delete;

  const DrawFlow& Flow() const { return flow_; }

  // A drawing while it lives: `drawing` is set (and `sliderRedraw` for a sweep step);
  // End, or the scope's end whatever ends the drawing, clears them. A data plot that
  // saw a stop leaves `drawing` set for the scope around it to clear.
  // When the scope of the drawing that started it all ends, the command kept meanwhile
  // runs, so no caller can forget it; a drawing abandoned on an error drops it instead.
  // That command may fail in turn, so the scope's end may throw.
  class [[nodiscard]] Scope {
   public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() noexcept(false);
    void End();

   private:
    friend class DrawSession;
    Scope(DrawSession& session, DrawKind kind);
    // No scope around this one is still drawing.
    bool Outermost() const;

    DrawSession& session_;
    DrawKind kind_;
    Scope* outer_;
    int exceptionsAtBegin_;
    bool ended_ = false;
    bool stopSeen_ = false;
  };
  Scope Begin(DrawKind kind);

  // Lets the host's pending events run, then says whether the drawing goes on: false
  // once a stop was asked for meanwhile.
  bool Continue(TraceHost& host);

  // Stops the drawing under way at its next step.
  void RequestStop();
  // Cancel Draw turns `drawing` over: it shows only while a drawing runs, so in
  // practice it stops it.
  void ToggleByCancelButton();
  // Ends the sweep's quiet tracing: later traces list their rows again.
  void EndSweep();

  // Runs a command now, or, while a drawing runs, stops it and keeps the command until
  // the drawing has unwound. A later command takes the place of one kept.
  void RunOrDefer(std::function<void()> command);

  // The pause before each drawn segment or symbol: the pace the draw-speed bar sets,
  // unless a scope draws at another pace.
  void SetPace(std::int32_t ms);
  void Pause(TraceHost& host) const;

  // Draws at `ms` while it lives, whatever the pace; the pause follows the pace again
  // afterwards, however the drawing ended.
  class [[nodiscard]] PaceOverride {
   public:
    PaceOverride(const PaceOverride&) = delete;
    PaceOverride& operator=(const PaceOverride&) = delete;
    ~PaceOverride();

   private:
    friend class DrawSession;
    PaceOverride(DrawSession& session, std::int32_t ms);

    DrawSession& session_;
    std::optional<std::int32_t> outer_;
  };
  PaceOverride OverridePace(std::int32_t ms);

 private:
  void ShowPause();
  void RunDeferred();

  DrawFlow& flow_;
  Scope* innermost_ = nullptr;
  std::int32_t pace_;
  std::optional<std::int32_t> override_;
  std::function<void()> deferred_;
};

}  // namespace grafyx
