/*
 * Judges an image by its announced size: each side must be from 1 to kMaxImageSide, and the area
 * at most kMaxImagePixels, so 20000 x 20000 fails on area alone.
 */
#include "output/image_limits.h"

namespace grafyx {

bool ImageSizeAllowed(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

QString ImageTooLargeMessage(long long width, long long height) {
  return QStringLiteral(
             "The image is %1 x %2 pixels: only images of at most %3 x %3 pixels and %4 "
             "million pixels in all can be opened.")
      .arg(width)
      .arg(height)
      .arg(kMaxImageSide)
      .arg(kMaxImagePixels / 1'000'000);
}

}  // namespace grafyx
