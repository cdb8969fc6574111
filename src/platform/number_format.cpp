#include "platform/number_format.h"

#include <QLocale>
#include <cstdio>

namespace grafyx {

std::string FormatFixed(double value, int width, int decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}

char LocalDecimalSeparator() {
  // QLocale() is the system locale unless a default was set (tests set one).
  const QString point = QLocale().decimalPoint();
  return point == QStringLiteral(",") ? ',' : '.';
}

std::string FormatLocal(const char* format, double value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, format, value);
  std::string text = buffer;
  const char separator = LocalDecimalSeparator();
  if (separator != '.') {
    for (char& c : text) {
      if (c == '.') c = separator;
    }
  }
  return text;
}

}  // namespace grafyx
