/*
 * Converts packed 0x00BBGGRR colours to and from QColor by their red, green and blue parts.
 */
#include "platform/color.h"

#include <QColor>

namespace grafyx {

QColor ToQColor(Color c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

Color FromQColor(const QColor& c) {
  return MakeColor(c.red(), c.green(), c.blue());
}

}  // namespace grafyx
