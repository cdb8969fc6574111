/*
 * Checks how the program reads its command line. CommandLineReply returns a text answer for an
 * exact --version or --help, and no answer in every other case, which means the windows open.
 * LessonArgument picks the lesson file named among the arguments. Each table case gets the program
 * name put in front as argv[0], so both functions see argc and argv shaped as main receives them.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace grafyx {
namespace {

// Takes args by value, so inserting the program name leaves the caller's vector unchanged and the
// first real argument sits at index 1.
std::optional<std::string> Reply(std::vector<const char*> args) {
  args.insert(args.begin(), "grafyx");
  return CommandLineReply(static_cast<int>(args.size()), args.data());
}

const std::string kHelpStart = "Usage: grafyx ";

TEST(CommandLine, VersionIsTheProjectVersion) {
  EXPECT_EQ(Reply({"--version"}), std::string("grafyx ") + GRAFYX_PROJECT_VERSION);
}

TEST(CommandLine, HelpIsOneLineNamingBothOptions) {
  const std::optional<std::string> help = Reply({"--help"});
  ASSERT_TRUE(help.has_value());
  // rfind from position 0 can match only at the start, so this checks that the help begins with
  // the usage prefix.
  EXPECT_EQ(help->rfind(kHelpStart, 0), 0u) << *help;
  EXPECT_EQ(help->find('\n'), std::string::npos);
  EXPECT_NE(help->find("--version"), std::string::npos);
  EXPECT_NE(help->find("--help"), std::string::npos);
}

TEST(CommandLine, WhichArgumentsAnswerAndWhichOpenTheWindows) {
  struct Case {
    std::vector<const char*> args;
    const char* startsWith;  // nullptr: no answer, the windows open
  };
  // Only exact spellings answer, other arguments such as -platform offscreen are passed over, and
  // when both options appear the first one given decides the reply, as the last two cases show.
  const Case cases[] = {
      {{}, nullptr},
      {{"-platform", "offscreen"}, nullptr},
      {{"--versions"}, nullptr},
      {{"-version"}, nullptr},
      {{"--Help"}, nullptr},
      {{"version"}, nullptr},
      {{"-platform", "offscreen", "--version"}, "grafyx "},
      {{"--help", "--version"}, "Usage: "},
      {{"--version", "--help"}, "grafyx "},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const char* a : c.args) joined += std::string(a) + ' ';
    SCOPED_TRACE(joined);
    const std::optional<std::string> reply = Reply(c.args);
    if (c.startsWith == nullptr) {
      // The message is streamed only when the expectation fails, that is when reply holds a value,
      // so the dereference is defined there.
      EXPECT_FALSE(reply.has_value()) << *reply;
    } else {
      ASSERT_TRUE(reply.has_value());
      EXPECT_EQ(reply->rfind(c.startsWith, 0), 0u) << *reply;
    }
  }
}

// The first argument ending in .grafyx that is no option is the lesson to open.
TEST(CommandLine, TheLessonNamedIsTheFirstArgumentEndingInGrafyx) {
  struct Case {
    std::vector<const char*> args;
    const char* lesson;  // nullptr: none
  };
  // The suffix match ignores case, a bare suffix with no name before it does not count, the suffix
  // must end the argument, and an argument starting with a dash is taken as an option rather than
  // a lesson.
  const Case cases[] = {
      {{}, nullptr},
      {{"examples/polar-rose.grafyx"}, "examples/polar-rose.grafyx"},
      {{"-platform", "offscreen", "Rose.GRAFYX"}, "Rose.GRAFYX"},
      {{"a.grafyx", "b.grafyx"}, "a.grafyx"},
      {{"notes.txt", "lesson.grafyx"}, "lesson.grafyx"},
      {{".grafyx"}, nullptr},
      {{"lesson.grafyx.bak"}, nullptr},
      {{"--lesson.grafyx"}, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<const char*> args = c.args;
    args.insert(args.begin(), "grafyx");
    const std::optional<std::string> lesson =
        LessonArgument(static_cast<int>(args.size()), args.data());
    // Names the first real argument, or nothing for the empty case, so a failure shows which row
    // broke.
    ASSERT_EQ(lesson.has_value(), c.lesson != nullptr) << (args.size() > 1 ? args[1] : "");
    if (c.lesson != nullptr) {
      EXPECT_EQ(*lesson, c.lesson);
    }
  }
}

}  // namespace
}  // namespace grafyx
