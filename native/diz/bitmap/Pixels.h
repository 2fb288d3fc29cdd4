#pragma once
// Pixels as the program sees them (straight 0xAARRGGBB) against the premultiplied form Cairo keeps.
#include "bitmap/Surface.h"
#include "nodes/Box.h"
#include <cstdint>
#include <optional>

namespace diz::bitmap {

uint32_t premultiply(uint32_t argb);
uint32_t unpremultiply(uint32_t premultiplied);

// A whole-pixel area of a surface.
struct PixelArea {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// The part of a rectangle that lies on the surface (coordinates rounded to whole pixels).
PixelArea clipToSurface(const Surface& surface, const nodes::Rect& rect);
PixelArea wholeSurface(const Surface& surface);

// Direct access to the stored words; callers flush before reading and mark dirty after writing.
uint32_t* pixelRow(const Surface& surface, int32_t y);

// A pixel in straight ARGB; 0 outside the surface. An opaque surface always answers alpha 0xFF.
uint32_t readPixel(const Surface& surface, int32_t x, int32_t y);
// The stored word for a straight ARGB pixel.
uint32_t storedPixel(const Surface& surface, uint32_t argb);
// Writes a straight ARGB pixel; outside the surface nothing changes. An opaque surface keeps alpha 0xFF.
void writePixel(Surface& surface, int32_t x, int32_t y, uint32_t argb);

// Every change to a surface's pixels goes through these, so Cairo and the renderer see it.
void beginPixelAccess(const Surface& surface);
void endPixelWrite(Surface& surface);

} // namespace diz::bitmap
