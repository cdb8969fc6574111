#pragma once

#include <optional>
#include <string>

namespace grafyx {

// The one line the program prints for --version or --help before it exits, or none when it
// should open its windows. The first of the two options on the command line decides; every
// other argument is left to Qt.
std::optional<std::string> CommandLineReply(int argc, const char* const* argv);

// The lesson file named on the command line: the first argument that ends in ".grafyx"
// and is no option. The program opens it at start-up.
std::optional<std::string> LessonArgument(int argc, const char* const* argv);

}  // namespace grafyx
