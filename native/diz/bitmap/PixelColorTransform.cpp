/*
 * Applies a colour transform to a Cairo ARGB32 image in place. Each premultiplied pixel is
 * straightened, transformed channel by channel, rounded and clamped, then premultiplied by its new
 * alpha. A flush comes before the direct memory access and a dirty mark after it, so Cairo's own
 * drawing and these writes stay in step.
 */
#include "bitmap/PixelColorTransform.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace diz::bitmap {

namespace {

// Rounds to the nearest whole number, halves away from zero, then clamps to 0..255: 300.4 gives
// 255, -3 gives 0 and 127.5 gives 128.
uint32_t channel(double value) {
    return static_cast<uint32_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

// Pixels are premultiplied, so each colour is taken back to straight alpha, transformed, clamped and
// premultiplied again.
void applyColorTransform(cairo_surface_t* surface, const nodes::ColorTransform& t) {
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < height; ++row) {
        auto* pixel = reinterpret_cast<uint32_t*>(data + row * stride);
        for (int i = 0; i < width; ++i) {
            uint32_t p = pixel[i];
            double a = p >> 24;
            // A zero alpha gives factor 0, so such a pixel's colour is taken as black.
            double unpremultiply = a > 0 ? 255.0 / a : 0;
            double r = ((p >> 16) & 0xFF) * unpremultiply, g = ((p >> 8) & 0xFF) * unpremultiply,
                   b = (p & 0xFF) * unpremultiply;
            uint32_t na = channel(a * t.alphaMultiplier + t.alphaOffset);
            double premultiply = na / 255.0;
            // For stored 0x80400000, alpha 128 and red 64 straighten to red 127.5. A red
            // multiplier of 2 gives 255 and an alpha multiplier of 0.5 gives alpha 64, so red is
            // stored as 255 × 64/255 = 64.
            uint32_t nr = channel((r * t.redMultiplier + t.redOffset) * premultiply);
            uint32_t ng = channel((g * t.greenMultiplier + t.greenOffset) * premultiply);
            uint32_t nb = channel((b * t.blueMultiplier + t.blueOffset) * premultiply);
            pixel[i] = na << 24 | nr << 16 | ng << 8 | nb;
        }
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace diz::bitmap
