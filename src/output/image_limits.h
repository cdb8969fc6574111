#pragma once

#include <QString>

namespace grafyx {

// The largest picture the program decodes: a bigger one would take gigabytes before a
// single pixel reached the graph, so its header alone decides.
inline constexpr long long kMaxImageSide = 20000;
inline constexpr long long kMaxImagePixels = 200'000'000;

bool ImageSizeAllowed(long long width, long long height);
// Says why an image of this size is refused.
QString ImageTooLargeMessage(long long width, long long height);

}  // namespace grafyx
