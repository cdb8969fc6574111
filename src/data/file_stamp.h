#pragma once

#include <cstdint>
#include <string>

namespace grafyx {

// A file as it was on disk when the program last read or wrote it: its modification time
// and size. Another program's save since then gives a different stamp.
struct FileStamp {
  std::string path;  // empty: no file is stamped
  std::int64_t modified = 0;
  std::int64_t size = -1;  // -1: the file was not there

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of `path` now.
FileStamp StampOf(const std::string& path);

// Whether the file `path`, stamped before, was changed on disk since (rewritten,
// or replaced; one since removed holds nothing to lose). A path other than the stamped
// one was not stamped: false.
bool ChangedSince(const FileStamp& stamp, const std::string& path);

}  // namespace grafyx
