#pragma once

#include <optional>
#include <string>

namespace grafyx {

// The one line the program prints for --version or --help before it exits, or none when it
// should open its windows. The first of the two options on the command line decides; every
// other argument is left to Qt.
std::optional<std::string> CommandLineReply(int argc, const char* const* argv);

}  // namespace grafyx
