#pragma once
// Images that nodes draw from (bitmap surfaces) carry a pixel version that every write advances, taken
// from one counter, so a drawing showing changed pixels is found by comparing versions at render time.
#include <cairo.h>
#include <cstdint>

namespace diz::nodes {

// Called after the image's pixels were written; also marks the scene changed.
void pixelsChanged(cairo_surface_t* image);
// The image's version: 0 until its first write, then above every earlier write's.
uint64_t pixelVersion(cairo_surface_t* image);
// The version given by the latest write to any image.
uint64_t latestPixelVersion();

} // namespace diz::nodes
