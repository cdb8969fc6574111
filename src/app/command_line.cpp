/*
 * Reads argv from index 1, past the program name, in two separate passes: one for the options that
 * print a line and exit, one for a lesson file to open.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "app/version.h"

namespace grafyx {

std::optional<std::string> CommandLineReply(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--version") return std::string("grafyx ") + kVersion;
    if (argument == "--help") {
      return "Usage: grafyx [--version | --help] [LESSON.grafyx]  Without options it opens its "
             "windows for graphing first-year calculus, and a lesson file named opens in its mode.";
    }
  }
  return std::nullopt;
}

std::optional<std::string> LessonArgument(int argc, const char* const* argv) {
  constexpr std::string_view kEnding = ".grafyx";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Options, and names no longer than the ending, ".grafyx" alone included, are skipped, so the
    // substr below never starts before the argument.
    if (argument.empty() || argument.front() == '-' || argument.size() <= kEnding.size()) continue;
    const std::string_view ending = argument.substr(argument.size() - kEnding.size());
    // Only the argument's characters are lowered before the comparison with the lower-case ending,
    // so "LESSON.GRAFYX" counts as a lesson.
    const bool isLesson =
        std::equal(ending.begin(), ending.end(), kEnding.begin(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    if (isLesson) return std::string(argument);
  }
  return std::nullopt;
}

}  // namespace grafyx
