// Block writes of pixels, and every rectangle, point and offset at the limits of its type.
#include "native/NativeTesting.h"
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using namespace native_testing;

namespace {

// Four by four gives sixteen pixels, so every map below is sixteen characters, read row by row.
constexpr int32_t side = 4;

// Pixel i of the source data is opaque with blue i + 1.
uint32_t sourcePixel(int32_t i) {
    // Blue is i + 1, so a written pixel never reads 0 and can't be mistaken for an untouched one;
    // pixel 0 is 0xFF000001.
    return 0xFF000000u | static_cast<uint32_t>(i + 1);
}

dz::Bytes* sourceBytes(int32_t length) {
    auto* bytes = new dz::Bytes(length);
    for (int32_t i = 0; i < length; ++i)
        bytes->data()[i] = static_cast<uint8_t>(sourcePixel(i / 4) >> (24 - i % 4 * 8));
    return bytes;
}

// A 4 by 4 map: '.' for an untouched pixel, otherwise the index (from '0') of the source pixel written.
void expectPixels(const dz::Value& s, const char* map, const char* what) {
    for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
            char c = map[y * side + x];
            // A fresh surface is expected to read 0 everywhere, so '.' means nothing was written
            // there.
            uint32_t expected = c == '.' ? 0 : sourcePixel(c - '0');
            EXPECT_EQ(pixel(s, x, y), expected) << what << " at " << x << "," << y;
        }
}

struct BlockCase {
    const char* what;
    double x, y, width, height;
    // bytes is the source length in bytes; offset is the byte position where reading starts.
    int32_t bytes, offset;
    const char* map;
};

// Off-surface positions still consume source pixels. At (-1, -1), pixels 0 to 2 fall off and only
// pixel 3 lands, at (0, 0). A height of 1.5 takes 2 * 1.5 = 3 pixels, so pixel 2 reaches (0, 1)
// alone. Ten bytes hold two whole pixels. An offset of 8 skips two pixels.
const BlockCase blockCases[] = {
    {"more bytes than the rectangle takes", 0, 0, 2, 2, 64, 0, "01..23.........."},
    {"exactly the rectangle's bytes", 1, 1, 2, 2, 16, 0, ".....01..23....."},
    {"too few bytes write the whole pixels there are", 0, 0, 2, 2, 10, 0, "01.............."},
    {"the offset is where the pixels start", 1, 0, 3, 1, 64, 8, ".234............"},
    {"off the left and top", -1, -1, 2, 2, 64, 0, "3..............."},
    {"off the right and bottom", 3, 3, 2, 2, 64, 0, "...............0"},
    {"wider than the surface", -1, 2, 6, 1, 64, 0, "........1234...."},
    {"wholly off the surface", 5, 0, 2, 2, 64, 0, "................"},
    {"a fractional height takes the program's count", 0, 0, 2, 1.5, 64, 0, "01..2..........."},
    {"an empty rectangle", 0, 0, 2, 0, 64, 0, "................"},
    {"an offset past the end", 0, 0, 2, 2, 16, 17, "................"},
    {"a negative offset", 0, 0, 2, 2, 16, -4, "................"},
};

TEST(BitmapBlocks, BytesChangeExactlyTheRectangle) {
    for (const auto& c : blockCases) {
        dz::Value s = surface(side, side);
        call("diz_bitmap_data_set_bytes",
             {s, rect(c.x, c.y, c.width, c.height), sourceBytes(c.bytes), c.offset});
        expectPixels(s, c.map, c.what);
    }
}

TEST(BitmapBlocks, ArraysChangeExactlyTheRectangle) {
    for (const auto& c : blockCases) {
        // The array primitive takes no offset, so only offset-0 cases apply; bytes / 4 integers
        // gives the same pixel count, for example 10 bytes gives 2.
        if (c.offset != 0) continue;
        dz::Value s = surface(side, side);
        auto* array = new dz::IntArray();
        for (int32_t i = 0; i < c.bytes / 4; ++i)
            array->items.push_back(static_cast<int32_t>(sourcePixel(i)));
        call("diz_bitmap_data_set_array", {s, rect(c.x, c.y, c.width, c.height), array});
        expectPixels(s, c.map, c.what);
    }
}

TEST(BitmapBlocks, ConsecutiveRectanglesFromOneArrayTakeSuccessivePixels) {
    dz::Value s = surface(side, side);
    dz::Bytes* bytes = sourceBytes(64);
    call("diz_bitmap_data_set_bytes", {s, rect(0, 0, 2, 2), bytes, 0});
    // Offset 16 skips the four pixels the first call used, so pixels 4 to 7 fill the lower-right
    // block.
    call("diz_bitmap_data_set_bytes", {s, rect(2, 2, 2, 2), bytes, 16});
    expectPixels(s, "01..23....45..67", "two calls");
}

TEST(BitmapBlocks, ReadingAnArrayFillsOnlyTheRectanglesElements) {
    dz::Value s = surface(side, side, 0xFF0000FF);
    auto* out = new dz::IntArray{7, 7, 7, 7, 7, 7};
    // The rectangle covers (3,0), (4,0), (3,1) and (4,1). On-surface positions read blue,
    // off-surface ones are written as 0, and elements 4 and 5 lie past the rectangle's four and
    // keep 7.
    call("diz_bitmap_data_get_array", {s, rect(3, 0, 2, 2), out});
    const uint32_t expected[] = {0xFF0000FF, 0, 0xFF0000FF, 0, 7, 7};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<uint32_t>((*out)[i]), expected[i]) << i;
}

constexpr double big = std::numeric_limits<double>::max();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct Limit {
    double x, y, width, height;
};
// Each rectangle's edges overflow int32 when added or converted, or are NaN or infinite. {INT_MAX
// - 1, 0, 4, 4} overflows only once the width is added.
const Limit limits[] = {
    {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {INT_MIN, 0, -1.0 * INT_MIN, 1},
    {0, 0, INT_MAX, INT_MAX},
    {-big, -big, big, big},
    {0, 0, inf, 1},
    {nan, 0, 2, 2},
    {0, 0, 2, nan},
    {-inf, -inf, inf, inf},
    {INT_MAX - 1.0, 0, 4, 4},
};

// Every rectangle, point and offset the library is given may be anywhere in its type's range; none of
// them may disturb pixels outside the surface's own rectangle. The sanitizer build checks the
// arithmetic on the way.
TEST(BitmapBlocks, ValuesAtTheLimitsAreSafe) {
    // Apart from the sanitizer, the only check is that every call returns and the surface still
    // reports its width.
    for (const auto& l : limits) {
        dz::Value s = surface(side, side, 0xFF112233);
        dz::Value other = surface(side, side, 0xFF445566);
        dz::Record* r = rect(l.x, l.y, l.width, l.height);
        dz::Record* p = point(l.x, l.y);
        call("diz_bitmap_data_set_bytes", {s, r, sourceBytes(64), 0});
        call("diz_bitmap_data_set_array", {s, r, new dz::IntArray{1, 2, 3}});
        call("diz_bitmap_data_get_array", {s, r, new dz::IntArray{0, 0, 0}});
        call("diz_bitmap_data_get_pixels", {s, r});
        call("diz_bitmap_data_fill", {s, r, 0, 0});
        call("diz_bitmap_data_color_transform", {s, r, colorTransform(1, 1, 1, 1)});
        call("diz_bitmap_data_copy", {other, r, s, p, false});
        call("diz_bitmap_data_copy", {other, rect(0, 0, side, side), s, p, true});
        // The trailing -1 matches the count these two primitives are exported under in
        // EveryPrimitiveIsExportedUnderItsCount.
        call("diz_bitmap_data_copy_channel", {other, r, s, p, 1, 2}, -1);
        call("diz_bitmap_data_get_color_bounds_rect", {s, INT_MIN, INT_MAX, true, rect(0, 0, 0, 0)});
        call("diz_render_surface_to_surface",
             {s, other, matrix(1, 0, 0, 1, l.x, l.y), dz::Value(), dz::Value(), r, false}, -1);
        EXPECT_EQ(dz::toInt(call("diz_bitmap_data_width", {s})), side);
    }
}

TEST(BitmapBlocks, ScrollsAndPixelsAtTheIntegerLimitsChangeNothingOffTheSurface) {
    // Every value has magnitude at least side, so each scroll moves the whole picture off the
    // surface, and each (dx, dy) lies outside it. Every pixel should therefore keep its fill, and
    // get_pixel32 there should read 0.
    const int32_t values[] = {INT_MIN, INT_MIN + 1, -side, side, INT_MAX};
    for (int32_t dx : values)
        for (int32_t dy : values) {
            dz::Value s = surface(side, side, 0xFF112233);
            call("diz_bitmap_data_scroll", {s, dx, dy});
            call("diz_bitmap_data_set_pixel32", {s, dx, dy, 0});
            call("diz_bitmap_data_set_pixel", {s, dx, dy, 0});
            EXPECT_EQ(dz::toInt(call("diz_bitmap_data_get_pixel32", {s, dx, dy})), 0);
            for (int32_t y = 0; y < side; ++y)
                for (int32_t x = 0; x < side; ++x)
                    EXPECT_EQ(pixel(s, x, y), 0xFF112233u) << dx << "," << dy;
        }
    dz::Value s = surface(side, side);
    setPixel(s, 0, 0, 0xFF0000FF);
    // Pixel (0, 0) moves by (1, 2), showing that the limits checks above do not stop small
    // scrolls.
    call("diz_bitmap_data_scroll", {s, 1, 2});
    EXPECT_EQ(pixel(s, 1, 2), 0xFF0000FFu) << "an ordinary scroll still moves the picture";
}

} // namespace
