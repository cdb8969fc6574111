/*
 * Builds the user's message for a load that dropped values past the fifth column, in singular or
 * plural by the count.
 */
#include "data/file_outcome.h"

namespace grafyx {

std::string LeftOutMessage(long long valuesLeftOut) {
  const std::string count = std::to_string(valuesLeftOut);
  return "The table holds five columns: " + count +
         (valuesLeftOut == 1 ? " value beyond them was" : " values beyond them were") +
         " left out.";
}

}  // namespace grafyx
