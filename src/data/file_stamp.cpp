/*
 * Records a file's modification time and size, and compares a fresh reading with a stored one to
 * tell whether the file changed on disk.
 */
#include "data/file_stamp.h"

#include <filesystem>

namespace grafyx {

FileStamp StampOf(const std::string& path) {
  FileStamp stamp;
  stamp.path = path;
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(path, error);
  // On any error the stamp keeps size -1 and modified 0, which marks the file as absent.
  if (error) return stamp;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return stamp;
  stamp.modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
  stamp.size = static_cast<std::int64_t>(size);
  return stamp;
}

bool ChangedSince(const FileStamp& stamp, const std::string& path) {
  if (stamp.path.empty() || stamp.path != path) return false;
  // A file removed since holds nothing a save could overwrite.
  const FileStamp now = StampOf(path);
  // now carries the same path, so the comparison turns on time and size alone.
  return now.size >= 0 && !(now == stamp);
}

}  // namespace grafyx
