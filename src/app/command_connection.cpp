/*
 * Wraps handlers in two layers: the command boundary, run through RunGuarded with the interaction
 * seam, and the stopping run given at construction, which waits for a running drawing to stop.
 * Graph adds only the stopping layer, since the window guards itself; GuardedStoppingDraw puts the
 * boundary outside it.
 */
#include "app/command_connection.h"

#include <utility>

#include "platform/command_guard.h"

namespace grafyx {

// Every handler returned captures this, so the connection must outlive them all.
CommandConnection::CommandConnection(Interaction& ui, StoppingRun runStoppingDraw)
    : ui_(ui), runStoppingDraw_(std::move(runStoppingDraw)) {}

void CommandConnection::Graph(GraphWindow& window, GraphCommand command,
                              std::function<void()> handler) const {
  window.OnCommand(command, [this, handler = std::move(handler)] { RunStoppingDraw(handler); });
}

std::function<void()> CommandConnection::Guarded(std::function<void()> command) const {
  return [this, command = std::move(command)] { Guard(command); };
}

std::function<void()> CommandConnection::GuardedStoppingDraw(std::function<void()> command) const {
  return [this, command = std::move(command)] {
    Guard([this, &command] { RunStoppingDraw(command); });
  };
}

void CommandConnection::Guard(const std::function<void()>& command) const {
  RunGuarded(ui_, command);
}

void CommandConnection::RunStoppingDraw(std::function<void()> command) const {
  runStoppingDraw_(std::move(command));
}

}  // namespace grafyx
