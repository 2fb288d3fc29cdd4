// Bitmap-data primitives that read and write pixels one at a time or as blocks.
#include "bitmap/Pixels.h"
#include "bridge/ByteArrayBridge.h"
#include "core/Primitives.h"
#include "display/ValueObjects.h"
#include <cmath>

namespace {

using diz::bitmap::Surface;
using diz::bitmap::surfaceFrom;
namespace bitmap = diz::bitmap;

uint32_t rgbaFromArgb(uint32_t argb) {
    return argb << 8 | argb >> 24;
}
uint32_t argbFromRgba(uint32_t rgba) {
    return rgba >> 8 | rgba << 24;
}

dz_value getPixel(dz_value handle, dz_value x, dz_value y) {
    const Surface* s = surfaceFrom(handle);
    return dz_int(s ? static_cast<int32_t>(bitmap::readPixel(*s, dz_to_int(x), dz_to_int(y)) & 0xFFFFFF) : 0);
}

dz_value getPixel32(dz_value handle, dz_value x, dz_value y) {
    const Surface* s = surfaceFrom(handle);
    return dz_int(s ? static_cast<int32_t>(bitmap::readPixel(*s, dz_to_int(x), dz_to_int(y))) : 0);
}

dz_value getPixelRgba(dz_value handle, dz_value x, dz_value y) {
    const Surface* s = surfaceFrom(handle);
    return dz_int(s ? static_cast<int32_t>(rgbaFromArgb(bitmap::readPixel(*s, dz_to_int(x), dz_to_int(y))))
                    : 0);
}

// The colour changes and the pixel keeps its alpha.
dz_value setPixel(dz_value handle, dz_value x, dz_value y, dz_value colour) {
    if (Surface* s = surfaceFrom(handle)) {
        uint32_t alpha = bitmap::readPixel(*s, dz_to_int(x), dz_to_int(y)) & 0xFF000000u;
        bitmap::writePixel(*s, dz_to_int(x), dz_to_int(y), alpha | (uint32_t(dz_to_int(colour)) & 0xFFFFFF));
    }
    return dz_null();
}

dz_value setPixel32(dz_value handle, dz_value x, dz_value y, dz_value colour) {
    if (Surface* s = surfaceFrom(handle))
        bitmap::writePixel(*s, dz_to_int(x), dz_to_int(y), dz_to_int(colour));
    return dz_null();
}

dz_value setPixelRgba(dz_value handle, dz_value x, dz_value y, dz_value colour) {
    if (Surface* s = surfaceFrom(handle))
        bitmap::writePixel(*s, dz_to_int(x), dz_to_int(y), argbFromRgba(dz_to_int(colour)));
    return dz_null();
}

// Blocks are laid out row by row over the rectangle as given, `width` pixels a row; positions off the
// surface read as 0 and are skipped when written.
struct Layout {
    int32_t x = 0, y = 0, rowWidth = 0;
    bool usable() const { return rowWidth > 0; }
    int32_t pixelX(int64_t i) const { return x + static_cast<int32_t>(i % rowWidth); }
    int32_t pixelY(int64_t i) const { return y + static_cast<int32_t>(i / rowWidth); }
};

Layout layoutOf(dz_value rect) {
    auto r = diz::display::readRect(rect);
    if (!r || !std::isfinite(r->x) || !std::isfinite(r->y) || !(r->width >= 1 && r->width < 1e9)) return {};
    return {static_cast<int32_t>(std::lround(r->x)), static_cast<int32_t>(std::lround(r->y)),
            static_cast<int32_t>(r->width)};
}

// Pixels of the part of the rectangle on the surface, four bytes each: alpha, red, green, blue.
dz_value getPixels(dz_value handle, dz_value rect) {
    const Surface* s = surfaceFrom(handle);
    auto r = diz::display::readRect(rect);
    if (!s || !r) return dz_null();
    bitmap::PixelArea area = bitmap::clipToSurface(*s, *r);
    int32_t count = area.isEmpty() ? 0 : area.width * area.height;
    dz_value array = diz::native::makeByteArray(count * 4);
    uint8_t* out = diz::native::byteArrayData(array);
    if (!out) return array;
    for (int32_t y = area.y; y < area.y + area.height; ++y)
        for (int32_t x = area.x; x < area.x + area.width; ++x) {
            uint32_t p = bitmap::readPixel(*s, x, y);
            *out++ = p >> 24;
            *out++ = p >> 16;
            *out++ = p >> 8;
            *out++ = p;
        }
    return array;
}

dz_value setBytes(dz_value handle, dz_value rect, dz_value bytes, dz_value offset) {
    Surface* s = surfaceFrom(handle);
    Layout layout = layoutOf(rect);
    int32_t length = 0;
    const uint8_t* data = dz_bytes_data(bytes, &length);
    int32_t start = dz_to_int(offset);
    if (!s || !layout.usable() || !data || start < 0 || start > length) return dz_null();
    const uint8_t* in = data + start;
    int64_t pixels = (length - start) / 4;
    for (int64_t i = 0; i < pixels; ++i, in += 4)
        bitmap::writePixel(*s, layout.pixelX(i), layout.pixelY(i),
                           uint32_t(in[0]) << 24 | uint32_t(in[1]) << 16 | uint32_t(in[2]) << 8 | in[3]);
    return dz_null();
}

dz_value getArray(dz_value handle, dz_value rect, dz_value array) {
    const Surface* s = surfaceFrom(handle);
    Layout layout = layoutOf(rect);
    int32_t length = 0;
    int32_t* out = dz_array_int_data(array, &length);
    if (!s || !layout.usable() || !out) return dz_null();
    for (int32_t i = 0; i < length; ++i)
        out[i] = static_cast<int32_t>(bitmap::readPixel(*s, layout.pixelX(i), layout.pixelY(i)));
    return dz_null();
}

dz_value setArray(dz_value handle, dz_value rect, dz_value array) {
    Surface* s = surfaceFrom(handle);
    Layout layout = layoutOf(rect);
    int32_t length = 0;
    const int32_t* in = dz_array_int_data(array, &length);
    if (!s || !layout.usable() || !in) return dz_null();
    for (int32_t i = 0; i < length; ++i)
        bitmap::writePixel(*s, layout.pixelX(i), layout.pixelY(i), in[i]);
    return dz_null();
}

// The smallest rectangle holding every pixel whose masked colour is (or, with find false, is not) the
// colour; all zero when there is none.
dz_value getColorBoundsRect(dz_value handle, dz_value mask, dz_value colour, dz_value find, dz_value rect) {
    const Surface* s = surfaceFrom(handle);
    if (!s || dz_is_null(rect)) return dz_null();
    uint32_t m = dz_to_int(mask), c = dz_to_int(colour) & m;
    bool wanted = dz_is_null(find) || dz_to_bool(find);
    int32_t left = s->width(), top = s->height(), right = -1, bottom = -1;
    for (int32_t y = 0; y < s->height(); ++y)
        for (int32_t x = 0; x < s->width(); ++x)
            if (((bitmap::readPixel(*s, x, y) & m) == c) == wanted) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        diz::display::writeRect(rect, {});
    else
        diz::display::writeRect(
            rect, {double(left), double(top), double(right - left + 1), double(bottom - top + 1)});
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(
    bitmapPixels, prim<&getPixel>("diz_bitmap_data_get_pixel"),
    prim<&getPixel32>("diz_bitmap_data_get_pixel32"), prim<&getPixelRgba>("diz_bitmap_data_get_pixel_rgba"),
    prim<&setPixel>("diz_bitmap_data_set_pixel"), prim<&setPixel32>("diz_bitmap_data_set_pixel32"),
    prim<&setPixelRgba>("diz_bitmap_data_set_pixel_rgba"), prim<&getPixels>("diz_bitmap_data_get_pixels"),
    prim<&setBytes>("diz_bitmap_data_set_bytes"), prim<&getArray>("diz_bitmap_data_get_array"),
    prim<&setArray>("diz_bitmap_data_set_array"),
    prim<&getColorBoundsRect>("diz_bitmap_data_get_color_bounds_rect"))
