#pragma once

namespace grafyx {

// Lets pending window events run once (repaints, clicks, pointer moves).
// Does nothing when no application object exists, as in the core's unit tests.
void ProcessEvents();

}  // namespace grafyx
