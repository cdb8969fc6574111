#pragma once

#include <QString>
#include <string>

namespace grafyx {

// The core keeps its texts as UTF-8 standard strings; the toolkit shows QStrings.
inline QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace grafyx
