/*
 * Converts between the straight 0xAARRGGBB words the program uses and the premultiplied words
 * Cairo stores, and reads and writes single pixels through that conversion. An opaque surface
 * stores RGB24 with an unused top byte, so reads report alpha 0xFF and writes set it. Area helpers
 * round rectangles to whole pixels and cut them to the surface. Each direct write is framed by a
 * flush before it and, after it, a dirty mark and a scene change.
 */
#include "bitmap/Pixels.h"
#include "nodes/Node.h"
#include <algorithm>
#include <cmath>

namespace diz::bitmap {

namespace {

// Rounds channel × alpha / 255 to nearest: 200 at alpha 128 gives 100.
uint32_t scale(uint32_t channel, uint32_t alpha) {
    return (channel * alpha + 127) / 255;
}

} // namespace

uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 0xFF) return argb;
    // Fully transparent pixels are stored as 0, so their colour is lost.
    if (a == 0) return 0;
    return a << 24 | scale((argb >> 16) & 0xFF, a) << 16 | scale((argb >> 8) & 0xFF, a) << 8 |
           scale(argb & 0xFF, a);
}

uint32_t unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 0xFF) return p;
    if (a == 0) return 0;
    // Rounds c × 255 / a to nearest and caps it at 255: stored 64 at alpha 128 reads back as 128.
    auto back = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | back((p >> 16) & 0xFF) << 16 | back((p >> 8) & 0xFF) << 8 | back(p & 0xFF);
}

PixelArea wholeSurface(const Surface& surface) {
    return {0, 0, surface.width(), surface.height()};
}

PixelArea clipToSurface(const Surface& surface, const nodes::Rect& rect) {
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) ||
        !std::isfinite(rect.height))
        return {};
    // Each edge is rounded on its own: x 0.4 with width 0.4 gives left 0 and right 1, one pixel
    // wide.
    double left = std::max(0.0, std::round(rect.x)), top = std::max(0.0, std::round(rect.y));
    double right = std::min<double>(surface.width(), std::round(rect.x + rect.width));
    double bottom = std::min<double>(surface.height(), std::round(rect.y + rect.height));
    if (right <= left || bottom <= top) return {};
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
            static_cast<int32_t>(bottom - top)};
}

uint32_t* pixelRow(const Surface& surface, int32_t y) {
    cairo_surface_t* image = surface.image();
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image) +
                                       static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(image));
}

void beginPixelAccess(const Surface& surface) {
    cairo_surface_flush(surface.image());
}

void endPixelWrite(Surface& surface) {
    cairo_surface_mark_dirty(surface.image());
    nodes::markSceneChanged();
}

uint32_t readPixel(const Surface& surface, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= surface.width() || y >= surface.height()) return 0;
    beginPixelAccess(surface);
    uint32_t stored = pixelRow(surface, y)[x];
    return surface.transparent() ? unpremultiply(stored) : (stored | 0xFF000000u);
}

uint32_t storedPixel(const Surface& surface, uint32_t argb) {
    return surface.transparent() ? premultiply(argb) : (argb | 0xFF000000u);
}

void writePixel(Surface& surface, int32_t x, int32_t y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= surface.width() || y >= surface.height()) return;
    beginPixelAccess(surface);
    pixelRow(surface, y)[x] = storedPixel(surface, argb);
    endPixelWrite(surface);
}

} // namespace diz::bitmap
