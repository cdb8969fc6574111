#pragma once

#include <utility>

namespace grafyx {

// Gives `part` its defaults, all written in its struct, except the members named in
// `kept`, which keep their values.
template <typename Part, typename... Kept>
void Renew(Part& part, Kept Part::*... kept) {
  Part fresh;
  ((fresh.*kept = std::move(part.*kept)), ...);
  part = std::move(fresh);
}

}  // namespace grafyx
