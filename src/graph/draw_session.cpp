/*
 * Tracks whether a draw is running through nested scopes, lets a stop request end it, and holds
 * back a command until the draw is over. Each Scope sets flow_.drawing, and sliderRedraw for a
 * slider sweep, on entry, and links itself into the innermost_ chain. When it ends it clears those
 * flags, unless a data plot took up a stop. When the outermost scope is destroyed, it runs the
 * deferred command, or drops it if unwound by an exception. PaceOverride nests a temporary pace
 * over the set one, and ShowPause writes whichever applies to drawDelay.
 */
#include "graph/draw_session.h"

#include <exception>
#include <utility>

#include "graph/trace_host.h"

namespace grafyx {

DrawSession::Scope::Scope(DrawSession& session, DrawKind kind)
    : session_(session),
      kind_(kind),
      outer_(session.innermost_),
      exceptionsAtBegin_(std::uncaught_exceptions()) {
  session_.innermost_ = this;
  Write(session_.flow_.drawing, true);
  if (kind_ == DrawKind::SliderSweep) Write(session_.flow_.sliderRedraw, true);
}

DrawSession::Scope::~Scope() noexcept(false) {
  End();
  session_.innermost_ = outer_;
  // Inner scopes leave the deferred command to the scope that ends the whole draw.
  if (!Outermost()) return;
  // Unwound by an error: the error box ends the command, and the kept one with it.
  if (std::uncaught_exceptions() > exceptionsAtBegin_) {
    session_.deferred_ = nullptr;
  } else {
    session_.RunDeferred();
  }
}

void DrawSession::Scope::End() {
  ended_ = true;
  // A data plot that took up a stop leaves drawing set, so the scope around it is the one that
  // clears it.
  if (stopSeen_) return;
  Write(session_.flow_.drawing, false);
  if (kind_ == DrawKind::SliderSweep) Write(session_.flow_.sliderRedraw, false);
}

bool DrawSession::Scope::Outermost() const {
  for (const Scope* scope = outer_; scope != nullptr; scope = scope->outer_) {
    // A scope already ended by End, though not yet destroyed, no longer counts as open.
    if (!scope->ended_) return false;
  }
  return true;
}

DrawSession::Scope DrawSession::Begin(DrawKind kind) {
  return Scope(*this, kind);
}

// A data plot takes a stop up: it ends, and the drawing still counts as running until
// the scope around the plot ends, so nothing mistakes the moment between for a pause.
bool DrawSession::Continue(TraceHost& host) {
  host.PumpEvents();
  if (flow_.drawing) return true;
  if (innermost_ != nullptr && innermost_->kind_ == DrawKind::DataPlot) {
    Write(flow_.drawing, true);
    innermost_->stopSeen_ = true;
  }
  return false;
}

void DrawSession::RequestStop() {
  Write(flow_.drawing, false);
}

void DrawSession::ToggleByCancelButton() {
  Write(flow_.drawing, !flow_.drawing);
}

void DrawSession::EndSweep() {
  Write(flow_.sliderRedraw, false);
}

void DrawSession::RunOrDefer(std::function<void()> command) {
  if (!flow_.drawing) {
    command();
    return;
  }
  // The command waits for the outermost scope to end; a later call replaces a command still
  // waiting.
  RequestStop();
  deferred_ = std::move(command);
}

void DrawSession::RunDeferred() {
  if (!deferred_) return;
  // Taken out and cleared before the call, so a command deferred while this one runs is kept, not
  // wiped.
  const std::function<void()> command = std::move(deferred_);
  deferred_ = nullptr;
  command();
}

void DrawSession::SetPace(std::int32_t ms) {
  pace_ = ms;
  ShowPause();
}

void DrawSession::Pause(TraceHost& host) const {
  host.Wait(flow_.drawDelay);
}

DrawSession::PaceOverride::PaceOverride(DrawSession& session, std::int32_t ms)
    : session_(session), outer_(session.override_) {
  session_.override_ = ms;
  session_.ShowPause();
}

DrawSession::PaceOverride::~PaceOverride() {
  session_.override_ = outer_;
  session_.ShowPause();
}

DrawSession::PaceOverride DrawSession::OverridePace(std::int32_t ms) {
  return PaceOverride(*this, ms);
}

void DrawSession::ShowPause() {
  // An override, while one is active, wins over the pace set by SetPace.
  Write(flow_.drawDelay, override_.value_or(pace_));
}

}  // namespace grafyx
