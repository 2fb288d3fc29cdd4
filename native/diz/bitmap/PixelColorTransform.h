#pragma once
#include "nodes/ColorTransform.h"
#include <cairo.h>

namespace diz::bitmap {

// Applies a colour transform to every pixel of an ARGB32 image surface in place (the alpha multiplier
// included); surfaces of another kind or format are left alone.
void applyColorTransform(cairo_surface_t* surface, const nodes::ColorTransform& transform);

} // namespace diz::bitmap
