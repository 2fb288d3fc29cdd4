#pragma once
#include "bitmap/Surface.h"

namespace diz::bitmap {

// The largest surface the library makes: big enough for any screen or sheet, small enough that a bad
// size cannot ask for gigabytes.
constexpr int32_t maxSurfaceSide = 16384;
constexpr int64_t maxSurfacePixels = int64_t(1) << 26;

bool acceptableSize(int64_t width, int64_t height);
// A new surface, or null when the size is outside the limits or Cairo cannot make it.
Surface* createSurface(int32_t width, int32_t height, bool transparent);

} // namespace diz::bitmap
