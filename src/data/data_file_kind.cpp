/*
 * Sorts a data file into a kind by the part of its own name from the last dot on, compared exactly
 * with fixed spellings.
 */
#include "data/data_file_kind.h"

#include <filesystem>
#include <string>

namespace grafyx {

DataFileKind DataFileKindOf(std::string_view path) {
  const std::string name = std::filesystem::path(path).filename().string();
  // Taking only the name keeps a dot in a folder from counting; "run.1.csv" gives ".csv".
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return DataFileKind::Other;
  const std::string_view ending = std::string_view(name).substr(dot);
  if (ending == ".txt" || ending == ".TXT" || ending == ".dat" || ending == ".DAT") {
    return DataFileKind::Text;
  }
  if (ending == ".csv" || ending == ".CSV") return DataFileKind::Csv;
  return DataFileKind::Other;
}

}  // namespace grafyx
