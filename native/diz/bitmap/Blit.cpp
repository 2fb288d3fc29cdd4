#include "bitmap/Blit.h"
#include <algorithm>
#include <cstring>

namespace diz::bitmap {

namespace {

// Trims the area and the target position together so both lie on their surfaces. Positions may be
// anywhere in the 32-bit range, so the arithmetic is done in 64 bits.
bool clipCopy(const Surface& source, PixelArea& area, const Surface& target, int32_t& toX, int32_t& toY) {
    auto trim = [](int32_t& from, int32_t& to, int32_t& size, int32_t sourceSize, int32_t targetSize) {
        int64_t f = from, t = to;
        int64_t shift = std::max({int64_t(0), -f, -t});
        f += shift;
        t += shift;
        int64_t kept = std::min({int64_t(size) - shift, sourceSize - f, targetSize - t});
        if (kept <= 0) {
            size = 0;
            return;
        }
        from = static_cast<int32_t>(f);
        to = static_cast<int32_t>(t);
        size = static_cast<int32_t>(kept);
    };
    trim(area.x, toX, area.width, source.width(), target.width());
    trim(area.y, toY, area.height, source.height(), target.height());
    return !area.isEmpty();
}

bool sameStorage(const Surface& a, const Surface& b) {
    return a.transparent() == b.transparent();
}

} // namespace

void copyArea(const Surface& source, PixelArea area, Surface& target, int32_t toX, int32_t toY, bool merge) {
    if (!clipCopy(source, area, target, toX, toY)) return;
    beginPixelAccess(source);
    beginPixelAccess(target);
    if (!merge && sameStorage(source, target)) {
        // Rows move in the order that keeps an overlapping copy within one surface intact.
        bool upward = &source == &target && toY > area.y;
        for (int32_t i = 0; i < area.height; ++i) {
            int32_t row = upward ? area.height - 1 - i : i;
            std::memmove(pixelRow(target, toY + row) + toX, pixelRow(source, area.y + row) + area.x,
                         area.width * sizeof(uint32_t));
        }
        endPixelWrite(target);
        return;
    }
    cairo_surface_t* from = source.image();
    cairo_surface_t* copy = nullptr;
    if (&source == &target) {
        copy = cairo_image_surface_create(cairo_image_surface_get_format(from), area.width, area.height);
        cairo_t* cr = cairo_create(copy);
        cairo_set_source_surface(cr, from, -area.x, -area.y);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        from = copy;
        area.x = area.y = 0;
    }
    cairo_t* cr = cairo_create(target.image());
    cairo_set_source_surface(cr, from, toX - area.x, toY - area.y);
    cairo_set_operator(cr, merge ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, toX, toY, area.width, area.height);
    cairo_fill(cr);
    cairo_destroy(cr);
    if (copy) cairo_surface_destroy(copy);
    endPixelWrite(target);
}

void fillArea(Surface& surface, PixelArea area, uint32_t argb) {
    if (area.isEmpty()) return;
    uint32_t word = storedPixel(surface, argb);
    beginPixelAccess(surface);
    // One row is filled word by word and copied to the others, which the C library does far faster than
    // a loop of single stores.
    uint32_t* first = pixelRow(surface, area.y) + area.x;
    std::fill_n(first, area.width, word);
    for (int32_t y = area.y + 1; y < area.y + area.height; ++y)
        std::memcpy(pixelRow(surface, y) + area.x, first, area.width * sizeof(uint32_t));
    endPixelWrite(surface);
}

} // namespace diz::bitmap
