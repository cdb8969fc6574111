#include "app/command_line.h"

#include <string_view>

#include "app/version.h"

namespace grafyx {

std::optional<std::string> CommandLineReply(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") return std::string("grafyx ") + kVersion;
    if (argument == "--help") {
      return "Usage: grafyx [--version | --help]  Without options it opens its windows for "
             "graphing first-year calculus.";
    }
  }
  return std::nullopt;
}

}  // namespace grafyx
