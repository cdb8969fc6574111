#pragma once

#include <functional>

#include "windows/graph_window.h"

namespace grafyx {

class Interaction;

// How every command area connects its commands: behind the command boundary and, for a
// command that changes the graph, its settings, the mode or the windows, only once a
// running drawing has stopped. The trace lets events run, so such a command would
// otherwise run inside it.
class CommandConnection {
 public:
  // Runs a command at once, or stops the running drawing as Cancel Draw does and runs
  // the command once the trace has unwound.
  using StoppingRun = std::function<void(std::function<void()>)>;

  CommandConnection(Interaction& ui, StoppingRun runStoppingDraw);

  // A graph-window command; the window itself runs it behind the command boundary.
  void Graph(GraphWindow& window, GraphCommand command, std::function<void()> handler) const;
  // A command of another window, behind the command boundary.
  std::function<void()> Guarded(std::function<void()> command) const;
  // The same, for a command that waits for a running drawing to stop.
  std::function<void()> GuardedStoppingDraw(std::function<void()> command) const;

  void Guard(const std::function<void()>& command) const;
  // The seam the guarded commands report through, for a command's own messages.
  Interaction& Ui() const { return ui_; }
  void RunStoppingDraw(std::function<void()> command) const;

 private:
  Interaction& ui_;
  StoppingRun runStoppingDraw_;
};

}  // namespace grafyx
