// Bitmap surfaces through the real native library: sizes, pixels as the program sees them, blocks.
#include "native/NativeTesting.h"

using namespace native_testing;

namespace {

TEST(BitmapSurface, SizesOutsideTheLimitsGiveNoSurface) {
    struct Case {
        int32_t width, height;
    } cases[] = {{0, 10},    {10, 0},     {-5, 10},       {10, -1},
                 {16385, 1}, {1, 100000}, {16384, 16384}, {INT32_MAX, INT32_MAX}};
    for (const Case& c : cases)
        EXPECT_TRUE(surface(c.width, c.height).isNull()) << c.width << " x " << c.height;
    dz::Value big = surface(16384, 2);
    ASSERT_FALSE(big.isNull());
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_width", {big})), 16384);
}

TEST(BitmapSurface, ReportsItsSizeAndTransparency) {
    // The fourth argument false makes the surface opaque; surface(1, 1) with defaults reports
    // transparent.
    dz::Value s = surface(7, 3, 0xFF102030, false);
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_width", {s})), 7);
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_height", {s})), 3);
    EXPECT_FALSE(dz::toBool(call("diz_bitmap_data_get_transparent", {s})));
    EXPECT_TRUE(dz::toBool(call("diz_bitmap_data_get_transparent", {surface(1, 1)})));
    // A null surface gives a null result instead of a width.
    EXPECT_TRUE(call("diz_bitmap_data_width", {dz::Value()}).isNull());
}

// Pixels go in and come out unpremultiplied; the stored premultiplied form may lose precision only
// where alpha is small, by at most 255 / (2 * alpha) per channel, rounded up.
TEST(BitmapSurface, PremultipliedStorageRoundTrips) {
    dz::Value s = surface(1, 1);
    const uint32_t cases[] = {0x80FF8040, 0x80123456, 0x807F7F7F, 0xFF123456,
                              0x01FFFFFF, 0xC0ABCDEF, 0x00000000};
    for (uint32_t argb : cases) {
        setPixel(s, 0, 0, argb);
        uint32_t back = pixel(s, 0, 0);
        uint32_t alpha = argb >> 24;
        ASSERT_EQ(back >> 24, alpha);
        // Integer ceiling of 255 / (2 * alpha). Alpha 0x80 gives 510 / 256 = 1, alpha 1 gives 256
        // / 2 = 128, and alpha 0xFF gives 764 / 510 = 1. Alpha 0 allows no error.
        int tolerance = alpha ? static_cast<int>((255 + 2 * alpha - 1) / (2 * alpha)) : 0;
        for (int shift : {16, 8, 0}) {
            // At alpha 0, the colour channels are expected to read back as 0, since premultiplying
            // them leaves nothing.
            int expected = alpha ? static_cast<int>(argb >> shift & 0xFF) : 0;
            EXPECT_NEAR(static_cast<int>(back >> shift & 0xFF), expected, tolerance) << std::hex << argb;
        }
    }
    setPixel(s, 0, 0, 0x80FF8040);
    EXPECT_EQ(pixel(s, 0, 0), 0x80FF8040u) << "alpha 0x80 reads back exactly for these channels";
}

TEST(BitmapSurface, OpaqueSurfacesKeepFullAlpha) {
    // The fill colour's alpha 0 reads back as 0xFF, and so does the alpha 0x20 written by
    // setPixel.
    dz::Value s = surface(2, 1, 0x00FF0000, false);
    EXPECT_EQ(pixel(s, 0, 0), 0xFFFF0000u);
    setPixel(s, 1, 0, 0x20123456);
    EXPECT_EQ(pixel(s, 1, 0), 0xFF123456u);
}

TEST(BitmapSurface, OutsideTheSurfaceReadsZeroAndWritesNothing) {
    dz::Value s = surface(2, 2, 0xFFFFFFFF);
    // The last pair puts both coordinates at the far ends of int32, so clamping or wrapping an
    // index would land on the surface.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT32_MIN, INT32_MAX}}) {
        EXPECT_EQ(pixel(s, x, y), 0u);
        setPixel(s, x, y, 0xFF000000);
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(pixel(s, x, y), 0xFFFFFFFFu);
    // A null surface reads 0, not null.
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_get_pixel32", {dz::Value(), 0, 0})), 0);
}

TEST(BitmapSurface, SetPixelKeepsAlphaAndGetPixelDropsIt) {
    dz::Value s = surface(1, 1, 0x80000000);
    // set_pixel keeps the stored alpha 0x80 and replaces only the colour; get_pixel then returns
    // the colour without alpha.
    call("diz_bitmap_data_set_pixel", {s, 0, 0, static_cast<int32_t>(0xFF00FF00)});
    EXPECT_EQ(pixel(s, 0, 0), 0x8000FF00u);
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_get_pixel", {s, 0, 0})), 0x00FF00);
    // The rgba variants take red, green, blue, alpha order, so 0x112233FF is stored as ARGB
    // 0xFF112233.
    call("diz_bitmap_data_set_pixel_rgba", {s, 0, 0, static_cast<int32_t>(0x112233FF)});
    EXPECT_EQ(pixel(s, 0, 0), 0xFF112233u);
    EXPECT_EQ(static_cast<uint32_t>(dz::toInt(call("diz_bitmap_data_get_pixel_rgba", {s, 0, 0}))),
              0x112233FFu);
}

TEST(BitmapSurface, FillsAreClippedToTheSurface) {
    dz::Value s = surface(4, 4);
    // Colour and alpha are separate arguments here. The rectangle spans columns 2 to 11 and rows
    // -3 to 1, which leaves columns 2 and 3 of rows 0 and 1 on the surface.
    call("diz_bitmap_data_fill", {s, rect(2, -3, 10, 5), 0x3C6699, 0x80});
    EXPECT_EQ(pixel(s, 2, 0), 0x803C6699u);
    EXPECT_EQ(pixel(s, 3, 1), 0x803C6699u);
    EXPECT_EQ(pixel(s, 1, 1), 0u);
    EXPECT_EQ(pixel(s, 2, 2), 0u);
    call("diz_bitmap_data_fill", {s, rect(100, 100, 5, 5), 0xFFFFFF, 0xFF});
    // Neither an off-surface rectangle nor a null one may reach (0, 3).
    call("diz_bitmap_data_fill", {s, dz::Value(), 0xFFFFFF, 0xFF});
    EXPECT_EQ(pixel(s, 0, 3), 0u);
    // clear takes one 32-bit ARGB value.
    call("diz_bitmap_data_clear", {s, static_cast<int32_t>(0xFF0000FF)});
    EXPECT_EQ(pixel(s, 3, 3), 0xFF0000FFu);
}

TEST(BitmapSurface, CloneIsAnIndependentCopy) {
    dz::Value s = surface(3, 2, 0x80FF0000);
    // The copy keeps the half-alpha red; a later write to the original must not reach it.
    dz::Value copy = call("diz_bitmap_data_clone", {s});
    setPixel(s, 0, 0, 0xFF00FF00);
    EXPECT_EQ(pixel(copy, 0, 0), 0x80FF0000u);
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_width", {copy})), 3);
    EXPECT_TRUE(call("diz_bitmap_data_clone", {dz::Value()}).isNull());
}

TEST(BitmapSurface, PixelBytesRoundTripInArgbOrder) {
    useByteBuffersForByteArrays();
    dz::Value s = surface(3, 3);
    setPixel(s, 1, 1, 0x80FF8040);
    setPixel(s, 2, 1, 0xFF010203);
    // The rectangle is 5 wide from column 1 of a 3-wide surface, so only 2 pixels, 8 bytes, come
    // back, in alpha, red, green, blue order.
    dz::Bytes* bytes = bytesOf(call("diz_bitmap_data_get_pixels", {s, rect(1, 1, 5, 1)}));
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(bytes->length, 8) << "clipped to the surface";
    const uint8_t expected[] = {0x80, 0xFF, 0x80, 0x40, 0xFF, 0x01, 0x02, 0x03};
    EXPECT_TRUE(std::equal(expected, expected + 8, bytes->data()));

    dz::Value t = surface(2, 2);
    auto* source = dz::Bytes::ofData("\x09\xFF\x00\xFF\x00\xFF\x11\x22\x33\xFF\x44\x55\x66", 13);
    // Offset 1 skips the first byte. The next twelve form three pixels for (1,0), (2,0) and (1,1).
    // The second is off the surface but still consumed, so the third reaches (1,1).
    call("diz_bitmap_data_set_bytes", {t, rect(1, 0, 2, 2), source, 1});
    EXPECT_EQ(pixel(t, 1, 0), 0xFF00FF00u) << "starts at the offset";
    EXPECT_EQ(pixel(t, 1, 1), 0xFF445566u) << "the off-surface position is skipped, not shifted";
    EXPECT_EQ(pixel(t, 0, 1), 0u);
}

TEST(BitmapSurface, IntegerArraysFollowTheRectangleRowByRow) {
    dz::Value s = surface(3, 2);
    auto* in = new dz::IntArray{1, 2, 3, 4, 5, 6};
    for (auto& v : in->items)
        v |= 0xFF000000;
    // Positions run (-1,0), (0,0), (1,0), then (-1,1), (0,1), (1,1), taking 1 to 6 in turn. So
    // (0,0) gets 2 and (1,1) gets 6.
    call("diz_bitmap_data_set_array", {s, rect(-1, 0, 3, 2), in});
    EXPECT_EQ(pixel(s, 0, 0), 0xFF000002u);
    EXPECT_EQ(pixel(s, 1, 1), 0xFF000006u);
    auto* out = new dz::IntArray{0, 0, 0, 0, 0};
    // The 2.5 width is read as 2 columns, so elements 0 to 3 hold (0,0), (1,0), (0,1), (1,1), that
    // is 2, 3, 5 and 6.
    call("diz_bitmap_data_get_array", {s, rect(0, 0, 2.5, 2), out});
    EXPECT_EQ(static_cast<uint32_t>((*out)[0]), 0xFF000002u);
    EXPECT_EQ(static_cast<uint32_t>((*out)[2]), 0xFF000005u) << "rows are 2 pixels wide";
    EXPECT_EQ(static_cast<uint32_t>((*out)[4]), 0u) << "beyond the rectangle's rows";
}

TEST(BitmapSurface, ColourBoundsFindMatchingAndOtherPixels) {
    dz::Value s = surface(6, 5, 0xFFFFFFFF);
    setPixel(s, 1, 2, 0xFFFF0000);
    setPixel(s, 4, 3, 0xFFFF0000);
    dz::Record* found = rect(0, 0, 0, 0);
    // The red pixels at (1,2) and (4,3) span x 1 to 4 and y 2 to 3, giving a 4 by 2 rectangle at
    // (1, 2).
    call("diz_bitmap_data_get_color_bounds_rect",
         {s, static_cast<int32_t>(0xFFFFFFFF), static_cast<int32_t>(0xFFFF0000), true, found});
    EXPECT_EQ(dz::toFloat(found->get("x")), 1);
    EXPECT_EQ(dz::toFloat(found->get("y")), 2);
    EXPECT_EQ(dz::toFloat(found->get("width")), 4);
    EXPECT_EQ(dz::toFloat(found->get("height")), 2);
    // With mask 0xFF, only blue is compared. false selects pixels whose blue is not 0xFF, which
    // are just the two red ones, so the width is again 4.
    call("diz_bitmap_data_get_color_bounds_rect", {s, 0xFF, 0xFF, false, found});
    EXPECT_EQ(dz::toFloat(found->get("width")), 4) << "pixels whose blue is not 0xFF";
    // No pixel has blue 0x12, so the result is empty.
    call("diz_bitmap_data_get_color_bounds_rect", {s, 0xFF, 0x12, true, found});
    EXPECT_EQ(dz::toFloat(found->get("width")), 0);
}

TEST(BitmapSurface, CopyReplacesOrMergesAndClips) {
    dz::Value source = surface(2, 2, 0x80FF0000);
    dz::Value target = surface(3, 3, 0xFF0000FF);
    // With the point at (2, -1), source row 1 lands on row 0 and only source column 0 fits, at (2,
    // 0). Column 1 is outside the copy.
    call("diz_bitmap_data_copy", {source, rect(0, 0, 2, 2), target, point(2, -1), false});
    EXPECT_EQ(pixel(target, 2, 0), 0x80FF0000u) << "replaced, alpha and all";
    EXPECT_EQ(pixel(target, 1, 0), 0xFF0000FFu);
    call("diz_bitmap_data_copy", {source, rect(0, 0, 2, 2), target, point(0, 1), true});
    // Half-alpha red over opaque blue keeps full alpha and gives roughly half of each colour.
    uint32_t merged = pixel(target, 0, 1);
    EXPECT_EQ(merged >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>(merged >> 16 & 0xFF), 0x80, 1);
    EXPECT_NEAR(static_cast<int>(merged & 0xFF), 0x7F, 1);
    EXPECT_EQ(pixel(target, 0, 0), 0xFF0000FFu);
}

TEST(BitmapSurface, ScrollMovesPixelsAndLeavesTheUncoveredOnes) {
    dz::Value s = surface(4, 1);
    for (int x = 0; x < 4; ++x)
        setPixel(s, x, 0, 0xFF000000 | x);
    call("diz_bitmap_data_scroll", {s, 1, 0});
    // Pixel 0 is uncovered by the move and keeps its old value, so values 0, 0, 1, 2 result.
    const uint32_t expected[] = {0xFF000000, 0xFF000000, 0xFF000001, 0xFF000002};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(pixel(s, x, 0), expected[x]) << x;
    dz::Value column = surface(1, 3);
    for (int y = 0; y < 3; ++y)
        setPixel(column, 0, y, 0xFF000000 | y);
    call("diz_bitmap_data_scroll", {column, 0, 1});
    // Copying top down would overwrite row 1 with row 0 before reading it, leaving 0xFF000000 at
    // row 2.
    EXPECT_EQ(pixel(column, 0, 2), 0xFF000001u) << "an overlapping downward move copies from the bottom up";
}

TEST(BitmapSurface, CopyChannelMovesOneChannel) {
    dz::Value source = surface(1, 1, 0xFF112233);
    dz::Value target = surface(2, 1, 0xFF000000);
    // The tests use channel 1 for red, 4 for blue and 8 for alpha.
    call("diz_bitmap_data_copy_channel", {source, rect(0, 0, 1, 1), target, point(1, 0), 1, 4}, -1);
    EXPECT_EQ(pixel(target, 1, 0), 0xFF000011u) << "red into blue";
    call("diz_bitmap_data_copy_channel", {source, rect(0, 0, 1, 1), target, point(0, 0), 4, 8}, -1);
    EXPECT_EQ(pixel(target, 0, 0) >> 24, 0x33u) << "blue into alpha";
    call("diz_bitmap_data_copy_channel", {source, rect(0, 0, 1, 1), target, point(0, 0), 3, 8}, -1);
    EXPECT_EQ(pixel(target, 0, 0) >> 24, 0x33u) << "a channel number that names no channel does nothing";
}

TEST(BitmapSurface, ColourTransformActsOnTheRectangleOnly) {
    dz::Value s = surface(2, 1, 0xFF808080);
    // The expectations read the arguments as red, green, blue and alpha multipliers, then four
    // offsets. Red 0x80 * 2 clamps to 0xFF, green 0 * 0x80 + 16 = 0x10, blue stays 0x80, and alpha
    // 0xFF * 0.5 gives 0x80.
    call("diz_bitmap_data_color_transform", {s, rect(1, 0, 5, 5), colorTransform(2, 0, 1, 0.5, 0, 16, 0, 0)});
    EXPECT_EQ(pixel(s, 0, 0), 0xFF808080u);
    uint32_t changed = pixel(s, 1, 0);
    EXPECT_EQ(changed >> 24, 0x80u);
    EXPECT_EQ(changed >> 16 & 0xFF, 0xFFu) << "clamped";
    EXPECT_EQ(changed >> 8 & 0xFF, 0x10u);
    EXPECT_NEAR(static_cast<int>(changed & 0xFF), 0x80, 1);
    dz::Value opaque = surface(1, 1, 0xFF808080, false);
    // An alpha multiplier of 0 would clear alpha on a transparent surface, but this one stays
    // opaque.
    call("diz_bitmap_data_color_transform", {opaque, rect(0, 0, 1, 1), colorTransform(1, 1, 1, 0)});
    EXPECT_EQ(pixel(opaque, 0, 0), 0xFF808080u) << "an opaque surface has no alpha to take away";
}

TEST(BitmapSurface, FiltersPassPixelsThroughAndCoverTheirSource) {
    dz::Value source = surface(2, 2, 0xFF00FF00);
    dz::Value target = surface(2, 2);
    // A null filter passes the pixels through unchanged: source (0,0) lands at the point (1,1),
    // and nothing else is written.
    call("diz_bitmap_data_apply_filter", {target, source, rect(0, 0, 1, 1), point(1, 1), dz::Value()});
    EXPECT_EQ(pixel(target, 1, 1), 0xFF00FF00u);
    EXPECT_EQ(pixel(target, 0, 0), 0u);
    dz::Record* out = rect(0, 0, 0, 0);
    // With no filter, the rectangle comes back as given, so its height stays 4.
    call("diz_bitmap_data_generate_filter_rect", {rect(1, 2, 3, 4), dz::Value(), out});
    EXPECT_EQ(dz::toFloat(out->get("height")), 4);
}

TEST(BitmapSurface, SurfaceDrawsIntoSurfaceWithMatrixColourAndClip) {
    dz::Value source = surface(2, 2, 0xFFFF0000);
    dz::Value target = surface(8, 8);
    // The matrix scales by 2 and moves by (3, 1), so the 2 by 2 source covers columns 3 to 6 and
    // rows 1 to 4. The transform zeroes red and adds 255 blue. The clip ends before column 6.
    call("diz_render_surface_to_surface",
         {target, source, matrix(2, 0, 0, 2, 3, 1), colorTransform(0, 1, 1, 1, 0, 0, 255, 0), dz::Value(),
          rect(0, 0, 6, 8), false},
         -1);
    EXPECT_EQ(pixel(target, 3, 1), 0xFF0000FFu) << "red taken out, blue added, placed at (3, 1)";
    EXPECT_EQ(pixel(target, 5, 4), 0xFF0000FFu) << "scaled to 4 by 4";
    EXPECT_EQ(pixel(target, 6, 2), 0u) << "clipped";
    EXPECT_EQ(pixel(target, 2, 1), 0u);
    // Drawing the target onto itself shifted 3 left with the "normal" blend and no clip moves
    // (3,1) to (0,1).
    call("diz_render_surface_to_surface",
         {target, target, matrix(1, 0, 0, 1, -3, 0), dz::Value(), "normal", dz::Value(), false}, -1);
    EXPECT_EQ(pixel(target, 0, 1), 0xFF0000FFu) << "a surface can draw itself";
}

TEST(BitmapSurface, EveryPrimitiveIsExportedUnderItsCount) {
    // Each primitive pairs its name with the argument count it is loaded under; -1 is the count
    // the other tests pass as call's last argument for the same primitives.
    const std::pair<const char*, int> primitives[] = {{"diz_bitmap_data_create", 5},
                                                      {"diz_bitmap_data_load", 2},
                                                      {"diz_bitmap_data_from_bytes", 2},
                                                      {"diz_bitmap_data_clear", 2},
                                                      {"diz_bitmap_data_clone", 1},
                                                      {"diz_bitmap_data_apply_filter", 5},
                                                      {"diz_bitmap_data_color_transform", 3},
                                                      {"diz_bitmap_data_copy", 5},
                                                      {"diz_bitmap_data_copy_channel", -1},
                                                      {"diz_bitmap_data_fill", 4},
                                                      {"diz_bitmap_data_get_pixels", 2},
                                                      {"diz_bitmap_data_get_pixel", 3},
                                                      {"diz_bitmap_data_get_pixel32", 3},
                                                      {"diz_bitmap_data_get_pixel_rgba", 3},
                                                      {"diz_bitmap_data_get_array", 3},
                                                      {"diz_bitmap_data_get_color_bounds_rect", 5},
                                                      {"diz_bitmap_data_scroll", 3},
                                                      {"diz_bitmap_data_set_pixel", 4},
                                                      {"diz_bitmap_data_set_pixel32", 4},
                                                      {"diz_bitmap_data_set_pixel_rgba", 4},
                                                      {"diz_bitmap_data_set_bytes", 4},
                                                      {"diz_bitmap_data_set_array", 3},
                                                      {"diz_bitmap_data_create_hardware_surface", 1},
                                                      {"diz_bitmap_data_destroy_hardware_surface", 1},
                                                      {"diz_bitmap_data_generate_filter_rect", 3},
                                                      {"diz_render_surface_to_surface", -1},
                                                      {"diz_bitmap_data_height", 1},
                                                      {"diz_bitmap_data_width", 1},
                                                      {"diz_bitmap_data_get_transparent", 1},
                                                      {"diz_bitmap_data_set_flags", 2},
                                                      {"diz_bitmap_data_encode", 3},
                                                      {"diz_bitmap_data_dump_bits", 1},
                                                      {"diz_gfx_clear", 1},
                                                      {"diz_gfx_begin_fill", 3},
                                                      {"diz_gfx_begin_bitmap_fill", 5},
                                                      {"diz_gfx_line_bitmap_fill", 5},
                                                      {"diz_gfx_begin_gradient_fill", -1},
                                                      {"diz_gfx_line_gradient_fill", -1},
                                                      {"diz_gfx_end_fill", 1},
                                                      {"diz_gfx_line_style", -1},
                                                      {"diz_gfx_move_to", 3},
                                                      {"diz_gfx_line_to", 3},
                                                      {"diz_gfx_curve_to", 5},
                                                      {"diz_gfx_arc_to", 5},
                                                      {"diz_gfx_draw_ellipse", 5},
                                                      {"diz_gfx_draw_data", 2},
                                                      {"diz_gfx_draw_datum", 2},
                                                      {"diz_gfx_draw_rect", 5},
                                                      {"diz_gfx_draw_tiles", 4},
                                                      {"diz_gfx_draw_points", -1},
                                                      {"diz_gfx_draw_round_rect", -1},
                                                      {"diz_gfx_draw_triangles", -1},
                                                      {"diz_tilesheet_create", 1},
                                                      {"diz_tilesheet_add_rect", 3}};
    for (auto [name, argc] : primitives)
        EXPECT_NE(diz::Loader::load(name, argc), nullptr) << name;
}

} // namespace
