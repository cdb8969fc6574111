#pragma once

#include <string>

namespace grafyx {

// How a file command went, and what the window tells the user.
enum class FileResult {
  Done,         // read or written; a message may still report values left out
  NothingDone,  // nothing to read or write, and nothing to report
  Failed,       // the message says why
};

struct FileOutcome {
  FileResult result = FileResult::NothingDone;
  std::string message;  // empty when there is nothing to show
};

// The message of a data file that cannot be read.
inline constexpr const char* kFileHandlingError = "File handling error...";

// The message of a load that kept the first five columns only.
std::string LeftOutMessage(long long valuesLeftOut);

}  // namespace grafyx
