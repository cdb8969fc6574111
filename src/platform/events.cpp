/*
 * Runs pending toolkit events once, skipping this when no application object exists.
 */
#include "platform/events.h"

#include <QCoreApplication>

namespace grafyx {

void ProcessEvents() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}

}  // namespace grafyx
