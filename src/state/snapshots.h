#pragma once

#include "platform/image_canvas.h"

namespace grafyx {

// The last drawn graph as pictures: the graph image alone, and the whole window surface
// with its captions, for saving, copying and printing.
struct Snapshots {
  ImageCanvas graphBitmap;
  ImageCanvas fullBitmap;
};

}  // namespace grafyx
