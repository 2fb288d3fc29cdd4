#pragma once
#include "bitmap/Pixels.h"

namespace diz::bitmap {

// Copies an area of one surface to a position on another (or the same) surface, clipped to both:
// replacing the target's pixels, or with `merge` blending the source over them by its alpha.
void copyArea(const Surface& source, PixelArea area, Surface& target, int32_t toX, int32_t toY, bool merge);

// Sets every pixel of the area to one straight ARGB colour.
void fillArea(Surface& surface, PixelArea area, uint32_t argb);

} // namespace diz::bitmap
