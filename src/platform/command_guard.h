#pragma once

#include <functional>

namespace grafyx {

class Interaction;

// Runs one user command. An arithmetic error abandons it with the standard error box,
// any other failure (out of memory, a library error) with a message saying so, and the
// program goes on; no exception ever reaches the toolkit's event dispatch.
void RunGuarded(Interaction& ui, const std::function<void()>& command);

}  // namespace grafyx
