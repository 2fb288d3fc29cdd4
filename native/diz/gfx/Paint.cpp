/*
 * Builds the Cairo patterns that fills and lines are painted with, and reads back which image a
 * bitmap pattern shows. Each maker wraps a new pattern in a shared pointer that destroys it once
 * the last holder lets go.
 */
#include "gfx/Paint.h"
#include "nodes/PixelVersion.h"
#include <algorithm>

namespace diz::gfx {

Paint adoptPattern(cairo_pattern_t* pattern) {
    return Paint(pattern, &cairo_pattern_destroy);
}

Paint solidPaint(int32_t rgb, double alpha) {
    // Splits the 0xRRGGBB value into bytes scaled to 0 to 1. For example, 0xFF8000 gives 1,
    // 128/255 and 0. Bits above the low 24 are ignored, and alpha is clamped to 0 to 1.
    return adoptPattern(cairo_pattern_create_rgba(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                                  (rgb & 0xFF) / 255.0, std::clamp(alpha, 0.0, 1.0)));
}

Paint bitmapPaint(const bitmap::Surface& surface, const nodes::Affine& matrix, bool repeat, bool smooth) {
    // A Cairo pattern matrix maps user space into pattern space, which is the reverse of the
    // bitmap's placement, so the placement is inverted first.
    auto inverse = matrix.inverse();
    if (!inverse) return nullptr;
    Paint paint = adoptPattern(cairo_pattern_create_for_surface(surface.image()));
    cairo_matrix_t m = inverse->toCairo();
    cairo_pattern_set_matrix(paint.get(), &m);
    // Without repeating, the edge pixels reach outward, so a smoothed image keeps crisp edges.
    cairo_pattern_set_extend(paint.get(), repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(paint.get(), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    return paint;
}

uint64_t pixelVersionOf(const Paint& paint) {
    cairo_surface_t* image = nullptr;
    // Cairo reports a type mismatch for patterns that are not surface patterns, so solid and
    // gradient paints return 0, as a null paint does.
    if (!paint || cairo_pattern_get_surface(paint.get(), &image) != CAIRO_STATUS_SUCCESS) return 0;
    return nodes::pixelVersion(image);
}

} // namespace diz::gfx
