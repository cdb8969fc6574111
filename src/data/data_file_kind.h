#pragma once

#include <string_view>

namespace grafyx {

enum class DataFileKind { Text, Csv, Other };

// By the ending of the file's own name, from its last "." on, matched case-sensitively:
// ".txt", ".TXT", ".dat", ".DAT" are text tables, ".csv", ".CSV" comma-separated ones;
// anything else (".Txt" included, or no ending) is neither.
DataFileKind DataFileKindOf(std::string_view path);

}  // namespace grafyx
