#pragma once
#include "bitmap/Surface.h"
#include "bitmap/SurfaceLimits.h"

namespace diz::bitmap {

// A new surface, or null when the size is outside the limits or Cairo cannot make it.
Surface* createSurface(int32_t width, int32_t height, bool transparent);

} // namespace diz::bitmap
