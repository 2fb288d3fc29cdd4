// Bitmap-data primitives that read and write pixels one at a time or as blocks.
#include "bitmap/Pixels.h"
#include "bridge/ByteArrayBridge.h"
#include "core/Primitives.h"
#include "display/ValueObjects.h"
#include <algorithm>
#include <cmath>

namespace {

using diz::bitmap::Surface;
using diz::bitmap::surfaceFrom;
namespace bitmap = diz::bitmap;

// Rotates the word left by a byte, 0xAARRGGBB to 0xRRGGBBAA: 0x80FF0000 becomes 0xFF000080.
uint32_t rgbaFromArgb(uint32_t argb) {
    return argb << 8 | argb >> 24;
}
uint32_t argbFromRgba(uint32_t rgba) {
    return rgba >> 8 | rgba << 24;
}

// The colour without alpha; a bad handle or a point off the surface gives 0.
dz_value getPixel(dz_value handle, dz_value x, dz_value y) {
    const Surface* s = surfaceFrom(handle);
    return dz_int(s ? static_cast<int32_t>(bitmap::readPixel(*s, dz_to_int(x), dz_to_int(y)) & 0xFFFFFF) : 0);
}

// Straight ARGB as a signed 32-bit value, so an opaque pixel comes out negative.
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
        // On a transparent surface, readPixel straightens the stored word and writePixel
        // premultiplies it again. A pixel with alpha 0 therefore keeps alpha 0 and stores its new
        // colour as 0.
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

// A block is the rectangle's first `count` pixels laid out row by row, `columns` to a row, from its
// rounded top-left corner. The count is the program's (width times height, truncated), so a block
// covers exactly the rectangle and consumes exactly what the program's cursor moves past.
struct Block {
    // x and y are the rounded corner, columns the truncated width and count the pixels held; all
    // zero is the empty block.
    int64_t x = 0, y = 0, columns = 0, count = 0;
};

Block blockOf(dz_value rect, double bytesPerPixel) {
    auto r = diz::display::readRect(rect);
    // A non-finite corner, a width under 1 or a height not above 0, NaN included, gives the empty
    // block.
    if (!r || !std::isfinite(r->x) || !std::isfinite(r->y) || !(r->width >= 1) || !(r->height > 0)) return {};
    // A size the program cannot count in 32 bits counts as nothing there, so it covers nothing here.
    double bytes = std::trunc(r->width * r->height * bytesPerPixel);
    // Sizes of 2^31 bytes or more, or NaN, give the empty block. For width 10.6, height 3 and four
    // bytes a pixel, trunc(127.2) is 127 bytes: count 31 and columns 10, so three full rows and
    // one pixel of a fourth.
    if (!(bytes < 2147483648.0)) return {};
    // Corners are held within a trillion, so corner-plus-offset sums and indices stay inside 64
    // bits; columns are held within 32 bits.
    static constexpr double maxPosition = 1e12, maxColumns = 2147483647.0;
    auto position = [](double v) {
        return static_cast<int64_t>(std::clamp(std::round(v), -maxPosition, maxPosition));
    };
    return {position(r->x), position(r->y), static_cast<int64_t>(std::min(r->width, maxColumns)),
            static_cast<int64_t>(bytes / bytesPerPixel)};
}

// Calls visit(index, x, y) for each of the block's first `limit` pixels that lies on the surface.
template <class Visit> void forEachOnSurface(const Surface& s, const Block& b, int64_t limit, Visit visit) {
    int64_t count = std::min(b.count, limit);
    if (b.columns <= 0 || count <= 0) return;
    // Rows needed, rounded up: 31 pixels at 10 columns take 4 rows.
    int64_t rows = (count + b.columns - 1) / b.columns;
    // Rows and columns are cut to those on the surface: with the block at y -2 on a surface 5
    // high, rows 0 and 1 are skipped.
    int64_t firstRow = std::max<int64_t>(0, -b.y), endRow = std::min<int64_t>(rows, s.height() - b.y);
    int64_t firstColumn = std::max<int64_t>(0, -b.x),
            endColumn = std::min<int64_t>(b.columns, s.width() - b.x);
    // The index is the position in the whole block, not in its on-surface part, so callers index
    // data as the program laid it out and off-surface pixels just use up their slots.
    for (int64_t row = firstRow; row < endRow; ++row)
        for (int64_t column = firstColumn; column < endColumn && row * b.columns + column < count; ++column)
            visit(row * b.columns + column, static_cast<int32_t>(b.x + column),
                  static_cast<int32_t>(b.y + row));
}

// Pixels of the part of the rectangle on the surface, four bytes each: alpha, red, green, blue.
dz_value getPixels(dz_value handle, dz_value rect) {
    const Surface* s = surfaceFrom(handle);
    auto r = diz::display::readRect(rect);
    if (!s || !r) return dz_null();
    bitmap::PixelArea area = bitmap::clipToSurface(*s, *r);
    // An empty clip gives an empty array rather than null.
    int32_t count = area.isEmpty() ? 0 : area.width * area.height;
    dz_value array = diz::native::makeByteArray(count * 4);
    uint8_t* out = diz::native::byteArrayData(array);
    // Without data to write into, the array is returned as made.
    if (!out) return array;
    for (int32_t y = area.y; y < area.y + area.height; ++y)
        for (int32_t x = area.x; x < area.x + area.width; ++x) {
            // Bytes go out alpha, red, green, blue from the straight pixel, so an opaque surface
            // gives alpha 0xFF.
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
    int32_t length = 0;
    const uint8_t* data = dz_bytes_data(bytes, &length);
    int32_t start = dz_to_int(offset);
    // The offset may equal the length, which leaves nothing to write.
    if (!s || !data || start < 0 || start > length) return dz_null();
    const uint8_t* in = data + start;
    bitmap::beginPixelAccess(*s);
    // Only whole pixels of the bytes after the offset are used: 10 bytes from offset 2 allow 2
    // pixels. Surface access is opened once around the loop and closed once after it.
    forEachOnSurface(*s, blockOf(rect, 4), (length - start) / 4, [&](int64_t i, int32_t x, int32_t y) {
        const uint8_t* p = in + i * 4;
        // Bytes are read as big-endian ARGB and converted to the surface's stored form.
        bitmap::pixelRow(*s, y)[x] =
            bitmap::storedPixel(*s, uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
    });
    bitmap::endPixelWrite(*s);
    return dz_null();
}

dz_value getArray(dz_value handle, dz_value rect, dz_value array) {
    const Surface* s = surfaceFrom(handle);
    int32_t length = 0;
    int32_t* out = dz_array_int_data(array, &length);
    if (!s || !out) return dz_null();
    Block block = blockOf(rect, 1);
    // The block's leading entries are zeroed first, so pixels off the surface come back as 0; no
    // more than the array's length is touched.
    std::fill_n(out, std::clamp<int64_t>(block.count, 0, length), 0);
    forEachOnSurface(*s, block, length, [&](int64_t i, int32_t x, int32_t y) {
        out[i] = static_cast<int32_t>(bitmap::readPixel(*s, x, y));
    });
    return dz_null();
}

dz_value setArray(dz_value handle, dz_value rect, dz_value array) {
    Surface* s = surfaceFrom(handle);
    int32_t length = 0;
    const int32_t* in = dz_array_int_data(array, &length);
    if (!s || !in) return dz_null();
    bitmap::beginPixelAccess(*s);
    // The array's length limits how many block pixels are written; entries for pixels off the
    // surface are skipped.
    forEachOnSurface(*s, blockOf(rect, 1), length, [&](int64_t i, int32_t x, int32_t y) {
        bitmap::pixelRow(*s, y)[x] = bitmap::storedPixel(*s, static_cast<uint32_t>(in[i]));
    });
    bitmap::endPixelWrite(*s);
    return dz_null();
}

// The smallest rectangle holding every pixel whose masked colour is (or, with find false, is not) the
// colour; all zero when there is none.
dz_value getColorBoundsRect(dz_value handle, dz_value mask, dz_value colour, dz_value find, dz_value rect) {
    const Surface* s = surfaceFrom(handle);
    if (!s || dz_is_null(rect)) return dz_null();
    // The colour is masked too, so its bits outside the mask never matter.
    uint32_t m = dz_to_int(mask), c = dz_to_int(colour) & m;
    // A null find counts as true.
    bool wanted = dz_is_null(find) || dz_to_bool(find);
    // The bounds start inverted, so right stays -1 only when no pixel matched.
    int32_t left = s->width(), top = s->height(), right = -1, bottom = -1;
    for (int32_t y = 0; y < s->height(); ++y)
        for (int32_t x = 0; x < s->width(); ++x)
            if (((bitmap::readPixel(*s, x, y) & m) == c) == wanted) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Matches at (3, 2) and (5, 7) give x 3, y 2, width 3, height 6.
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
