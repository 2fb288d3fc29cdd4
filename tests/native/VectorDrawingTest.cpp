// Vector drawing through the real native library, read back as pixels of a rendered surface.
#include "native/NativeTesting.h"
#include <cmath>
#include <tuple>

using namespace native_testing;

namespace {

// Each test gets a fresh display object and its graphics object, which are built by the member
// initialisers.
class VectorDrawing : public testing::Test {
protected:
    dz::Value node = call("diz_create_display_object", {});
    dz::Value g = call("diz_display_object_get_graphics", {node});

    // g is always sent as the first argument. An argc of -2 means the argument count is taken from
    // the list, and any other argc is passed to Loader::load unchanged.
    void gfx(const char* name, std::initializer_list<dz::Value> args, int argc = -2) {
        std::vector<dz::Value> all{g};
        all.insert(all.end(), args);
        int count = argc == -2 ? static_cast<int>(all.size()) : argc;
        dz::call(dz::Value(diz::Loader::load(name, count)), std::span<const dz::Value>(all));
    }
    void lineStyle(double thickness, int32_t colour, int32_t scale, int32_t caps, int32_t joints,
                   double miter = 3) {
        // Alpha is fixed at 1.0 and the fourth argument at false; the other values come from the
        // caller.
        gfx("diz_gfx_line_style", {thickness, colour, 1.0, false, scale, caps, joints, miter}, -1);
    }
    // Draws the node into a new w by h surface, with an optional matrix and colour transform, and
    // leaves the last two arguments null.
    dz::Value render(int32_t w, int32_t h, dz::Value m = dz::Value(), dz::Value colour = dz::Value()) {
        dz::Value target = surface(w, h);
        call("diz_display_object_draw_to_surface", {node, target, m, colour, dz::Value(), dz::Value()}, -1);
        return target;
    }
    bool hits(double x, double y) {
        return dz::toBool(call("diz_display_object_hit_test_point", {node, x, y, true, false}));
    }
};

TEST_F(VectorDrawing, SolidFillCoversItsShapeOnly) {
    gfx("diz_gfx_begin_fill", {0xFF0000, 0.5});
    gfx("diz_gfx_draw_rect", {2.0, 2.0, 4.0, 3.0});
    gfx("diz_gfx_end_fill", {});
    dz::Value s = render(8, 8);
    // The 4 by 3 rectangle at (2, 2) covers pixels 2..5 across and 2..4 down, so (6, 4) and (1, 2)
    // lie just outside it.
    EXPECT_EQ(pixel(s, 2, 2), 0x80FF0000u);
    EXPECT_EQ(pixel(s, 5, 4), 0x80FF0000u);
    EXPECT_EQ(pixel(s, 6, 4), 0u);
    EXPECT_EQ(pixel(s, 1, 2), 0u);
    EXPECT_TRUE(hits(3, 3));
    EXPECT_FALSE(hits(7, 7));
}

TEST_F(VectorDrawing, OverlappingOutlinesOfOneFillCancel) {
    gfx("diz_gfx_begin_fill", {0x0000FF, 1.0});
    gfx("diz_gfx_draw_rect", {0.0, 0.0, 10.0, 10.0});
    gfx("diz_gfx_draw_rect", {3.0, 3.0, 4.0, 4.0});
    gfx("diz_gfx_end_fill", {});
    dz::Value s = render(10, 10);
    EXPECT_EQ(pixel(s, 1, 1), 0xFF0000FFu);
    // Both rectangles belong to one fill, so the inner square is covered twice and is left as a
    // hole, both for drawing and for hit tests.
    EXPECT_EQ(pixel(s, 5, 5), 0u);
    EXPECT_FALSE(hits(5, 5)) << "the hole is not hit";
}

TEST_F(VectorDrawing, CircleAndRoundedCornersFollowTheirCurves) {
    gfx("diz_gfx_begin_fill", {0x00FF00, 1.0});
    gfx("diz_gfx_draw_ellipse", {10.0, 10.0, 8.0, 8.0});
    gfx("diz_gfx_draw_round_rect", {20.0, 0.0, 20.0, 20.0, 16.0, dz::Value()}, -1);
    dz::Value s = render(40, 20);
    // The circle has radius 8 around (10, 10): (10, 3) is 7 away and inside, while (3, 3) is about
    // 9.9 away and outside. The fill renders without an end_fill call.
    EXPECT_EQ(pixel(s, 10, 10), 0xFF00FF00u);
    EXPECT_EQ(pixel(s, 10, 3), 0xFF00FF00u);
    EXPECT_EQ(pixel(s, 3, 3), 0u) << "outside the circle, inside its box";
    // The 16-wide corner ellipse cuts off the corner at (20, 0) but leaves the top edge at (30, 0)
    // filled.
    EXPECT_EQ(pixel(s, 20, 0), 0u) << "a rounded corner";
    EXPECT_EQ(pixel(s, 30, 0), 0xFF00FF00u);
    EXPECT_TRUE(hits(10, 4));
    EXPECT_FALSE(hits(4, 4));
}

TEST_F(VectorDrawing, LinearGradientRunsAcrossItsBox) {
    auto* colours = new dz::IntArray{0xFF0000, 0x0000FF};
    auto* alphas = new dz::FloatArray{1.0, 1.0};
    auto* ratios = new dz::IntArray{0, 255};
    // The 1638.4-wide gradient squeezed onto 100 pixels starting at x = 0.
    gfx("diz_gfx_begin_gradient_fill",
        {1, colours, alphas, ratios, matrix(100 / 1638.4, 0, 0, 1, 50, 0), 0, 0, 0.0}, -1);
    gfx("diz_gfx_draw_rect", {0.0, 0.0, 100.0, 4.0});
    dz::Value s = render(100, 4);
    // The matrix scales the 1638.4-wide box to 100 and its translation of 50 centres it, so red
    // sits at x 0, blue at x 99 and an even mix at x 50.
    uint32_t left = pixel(s, 0, 1), middle = pixel(s, 50, 1), right = pixel(s, 99, 1);
    EXPECT_GT(left >> 16 & 0xFF, 0xF0u);
    EXPECT_LT(left & 0xFF, 0x10u);
    EXPECT_NEAR(static_cast<int>(middle >> 16 & 0xFF), 0x80, 4);
    EXPECT_NEAR(static_cast<int>(middle & 0xFF), 0x80, 4);
    EXPECT_GT(right & 0xFF, 0xF0u);
}

TEST_F(VectorDrawing, RadialGradientSpreadsFromItsCentre) {
    auto* colours = new dz::IntArray{0xFFFFFF, 0x000000};
    auto* alphas = new dz::FloatArray{1.0, 1.0};
    auto* ratios = new dz::FloatArray{0, 255};
    gfx("diz_gfx_begin_gradient_fill",
        {0, colours, alphas, ratios, matrix(20 / 1638.4, 0, 0, 20 / 1638.4, 10, 10), 1, 1, 0.0}, -1);
    gfx("diz_gfx_draw_rect", {0.0, 0.0, 40.0, 20.0});
    dz::Value s = render(40, 20);
    // The box is scaled to 20 wide around (10, 10), giving radius 10. (10, 19) is 9 out, near
    // black. (30, 10) is 20 out, which with spread method 1 starts the next repeat and turns white
    // again.
    EXPECT_GT(pixel(s, 10, 10) & 0xFF, 0xF0u) << "white at the centre";
    EXPECT_LT(pixel(s, 10, 19) & 0xFF, 0x30u) << "black near the rim";
    EXPECT_GT(pixel(s, 30, 10) & 0xFF, 0xE0u) << "repeating beyond it";
}

TEST_F(VectorDrawing, LineCapsDecideHowFarALineReaches) {
    struct Case {
        int32_t caps;
        bool pastTheEnd;
    } cases[] = {{1, false}, {2, true}, {0, true}};
    for (const Case& c : cases) {
        gfx("diz_gfx_clear", {});
        lineStyle(6, 0x000000, 0, c.caps, 0);
        gfx("diz_gfx_move_to", {5.0, 10.0});
        gfx("diz_gfx_line_to", {15.0, 10.0});
        dz::Value s = render(20, 20);
        // The 6-thick line reaches 3 either side of y 10. Caps 1 ends flush at x 15, caps 2
        // squares off and caps 0 rounds to x 18. The corner pixel (17, 7) is more than 3 from the
        // end point (15, 10), so only the square cap covers it.
        EXPECT_EQ(pixel(s, 10, 8), 0xFF000000u) << c.caps;
        EXPECT_EQ(pixel(s, 16, 10) != 0, c.pastTheEnd) << c.caps;
        EXPECT_EQ(pixel(s, 17, 7) >> 24 == 0xFF, c.caps == 2) << "only a square cap fills the corner";
    }
}

TEST_F(VectorDrawing, LineJointsShapeTheCorner) {
    struct Case {
        int32_t joints;
        bool sharpCorner;
    } cases[] = {{1, true}, {2, false}, {0, false}};
    for (const Case& c : cases) {
        gfx("diz_gfx_clear", {});
        lineStyle(8, 0x000000, 0, 1, c.joints, 10);
        gfx("diz_gfx_move_to", {2.0, 10.0});
        gfx("diz_gfx_line_to", {10.0, 10.0});
        gfx("diz_gfx_line_to", {10.0, 18.0});
        dz::Value s = render(20, 20);
        // The 8-thick corner at (10, 10) mitres out to (14, 6), and the miter limit of 10 allows
        // it. (13, 6) is about 4.9 from the corner, beyond a round joint's radius of 4, so only
        // joint 1 covers it.
        EXPECT_EQ(pixel(s, 13, 6) != 0, c.sharpCorner) << c.joints;
        EXPECT_EQ(pixel(s, 11, 9), 0xFF000000u);
    }
}

TEST_F(VectorDrawing, UnscaledLinesKeepTheirWidthUnderAScale) {
    for (int32_t scale : {0, 1}) {
        gfx("diz_gfx_clear", {});
        lineStyle(2, 0x000000, scale, 1, 0);
        gfx("diz_gfx_move_to", {0.0, 5.0});
        gfx("diz_gfx_line_to", {10.0, 5.0});
        dz::Value s = render(40, 40, matrix(4, 0, 0, 4, 0, 0));
        EXPECT_EQ(pixel(s, 20, 20) != 0, true) << scale;
        // Under the ×4 matrix the line at y 5 lands on y 20. With scale 0 its width of 2 becomes
        // 8, covering 16..24; with scale 1 it stays 2, so y 17 is empty.
        EXPECT_EQ(pixel(s, 20, 17) != 0, scale == 0) << "normal lines scale to 8 pixels, unscaled stay at 2";
    }
}

TEST_F(VectorDrawing, NoThicknessMeansNoLine) {
    lineStyle(4, 0x000000, 0, 0, 0);
    // A null thickness switches off the style that was set just before it.
    gfx("diz_gfx_line_style", {dz::Value(), 0, 1.0, false, 0, 0, 0, 3.0}, -1);
    gfx("diz_gfx_move_to", {0.0, 5.0});
    gfx("diz_gfx_line_to", {10.0, 5.0});
    EXPECT_EQ(pixel(render(10, 10), 5, 5), 0u);
}

TEST_F(VectorDrawing, BitmapFillFollowsItsMatrix) {
    dz::Value bitmap = surface(2, 2, 0xFF0000FF);
    setPixel(bitmap, 1, 0, 0xFFFF0000);
    gfx("diz_gfx_begin_bitmap_fill", {bitmap, matrix(4, 0, 0, 4, 2, 0), true, false});
    gfx("diz_gfx_draw_rect", {0.0, 0.0, 20.0, 8.0});
    dz::Value s = render(20, 8);
    // The matrix scales the 2 by 2 bitmap by 4 and shifts it 2 right, so each bitmap pixel covers
    // 4 screen pixels and the pattern repeats every 8: 10..13 is blue again, and 0..1 is the red
    // column from the tile to the left.
    EXPECT_EQ(pixel(s, 3, 1), 0xFF0000FFu) << "bitmap pixel (0, 0) covers 2..5";
    EXPECT_EQ(pixel(s, 7, 1), 0xFFFF0000u) << "bitmap pixel (1, 0) covers 6..9";
    EXPECT_EQ(pixel(s, 11, 1), 0xFF0000FFu) << "repeated";
    EXPECT_EQ(pixel(s, 1, 1), 0xFFFF0000u) << "repeated to the left";

    gfx("diz_gfx_clear", {});
    gfx("diz_gfx_begin_bitmap_fill", {bitmap, dz::Value(), false, false});
    gfx("diz_gfx_draw_rect", {0.0, 0.0, 6.0, 2.0});
    dz::Value once = render(6, 2);
    // With no matrix and no repeat, x 4 lies past the 2-wide bitmap and takes the colour of its
    // last column, which is red in row 0.
    EXPECT_EQ(pixel(once, 4, 0), 0xFFFF0000u) << "without repeating, the edge reaches outward";
}

TEST_F(VectorDrawing, BitmapFillShowsLaterChangesToItsSurface) {
    dz::Value bitmap = surface(1, 1, 0xFF00FF00);
    gfx("diz_gfx_begin_bitmap_fill", {bitmap, dz::Value(), false, false});
    gfx("diz_gfx_draw_rect", {0.0, 0.0, 2.0, 2.0});
    setPixel(bitmap, 0, 0, 0xFFFFFF00);
    // The fill reads the surface when it renders, so a pixel changed after begin_bitmap_fill shows
    // up in the result.
    EXPECT_EQ(pixel(render(2, 2), 1, 1), 0xFFFFFF00u);
}

TEST_F(VectorDrawing, DrawingIntoASurfaceTakesMatrixAndColourTransform) {
    gfx("diz_gfx_begin_fill", {0x808080, 1.0});
    gfx("diz_gfx_draw_rect", {0.0, 0.0, 2.0, 2.0});
    dz::Value s = render(10, 10, matrix(2, 0, 0, 2, 4, 4), colorTransform(2, 0, 1, 0.5, 0, 0, 0, 0));
    // The 2 by 2 grey lands on 4..7. Red 0x80 × 2 clamps to FF, green × 0 gives 0, blue × 1 stays
    // 0x80 and alpha × 0.5 gives 0x80.
    uint32_t p = pixel(s, 7, 7);
    EXPECT_EQ(p >> 24, 0x80u);
    EXPECT_EQ(p >> 16 & 0xFF, 0xFFu);
    EXPECT_EQ(p >> 8 & 0xFF, 0u);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x80, 2);
    EXPECT_EQ(pixel(s, 3, 3), 0u);
    EXPECT_EQ(pixel(s, 8, 8), 0u) << "scaled to 4 by 4 from (4, 4)";
}

TEST_F(VectorDrawing, TrianglesMapTheirBitmapAndCull) {
    dz::Value bitmap = surface(2, 1, 0xFF0000FF);
    setPixel(bitmap, 1, 0, 0xFFFF0000);
    gfx("diz_gfx_begin_bitmap_fill", {bitmap, dz::Value(), false, false});
    auto* vertices = new dz::FloatArray{0, 0, 10, 0, 10, 10, 0, 10};
    auto* indices = new dz::IntArray{0, 1, 2, 0, 2, 3};
    auto* uv = new dz::FloatArray{0, 0, 1, 0, 1, 1, 0, 1};
    gfx("diz_gfx_draw_triangles", {vertices, indices, uv, 0, dz::Value(), 0, dz::Value()}, -1);
    dz::Value s = render(10, 10);
    // The uv coordinates stretch the 2 by 1 bitmap over the square, so u 0.2 at x 2 reads blue and
    // u 0.8 at x 8 reads red.
    EXPECT_EQ(pixel(s, 2, 5), 0xFF0000FFu);
    EXPECT_EQ(pixel(s, 8, 3), 0xFFFF0000u);

    gfx("diz_gfx_clear", {});
    gfx("diz_gfx_begin_fill", {0x00FF00, 1.0});
    // The first triangle runs clockwise on the screen, the second counter-clockwise.
    auto* two = new dz::FloatArray{0, 0, 10, 0, 0, 10, 10, 10, 20, 10, 10, 0};
    // Culling 0 keeps both triangles, -1 keeps only the first (clockwise on screen) and 1 keeps
    // only the second (counter-clockwise). (2, 2) lies in the first triangle and (15, 8) in the
    // second.
    for (auto [culling, first, second] : {std::tuple{0, true, true}, {-1, true, false}, {1, false, true}}) {
        gfx("diz_gfx_clear", {});
        gfx("diz_gfx_begin_fill", {0x00FF00, 1.0});
        gfx("diz_gfx_draw_triangles", {two, dz::Value(), dz::Value(), culling, dz::Value(), 0, dz::Value()},
            -1);
        dz::Value t = render(20, 10);
        EXPECT_EQ(pixel(t, 2, 2) != 0, first) << culling;
        EXPECT_EQ(pixel(t, 15, 8) != 0, second) << culling;
    }
}

TEST_F(VectorDrawing, PointsTakeTheirOwnOrTheDefaultColour) {
    auto* points = new dz::FloatArray{2, 2, 6, 6};
    auto* colours = new dz::IntArray{static_cast<int32_t>(0xFF00FF00)};
    // Only the first point has its own colour. The second point falls back to white, and its size
    // of 2 around (6, 6) reaches (5, 5) but not (4, 4).
    gfx("diz_gfx_draw_points", {points, colours, -1, false, 2.0}, -1);
    dz::Value s = render(8, 8);
    EXPECT_EQ(pixel(s, 2, 2), 0xFF00FF00u);
    EXPECT_EQ(pixel(s, 5, 5), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(s, 4, 4), 0u);
}

TEST_F(VectorDrawing, TilesArePlacedScaledTintedAndFaded) {
    dz::Value sheetImage = surface(4, 2, 0xFFFFFFFF);
    call("diz_bitmap_data_fill", {sheetImage, rect(2, 0, 2, 2), 0x0000FF, 0xFF});
    dz::Value sheet = call("diz_tilesheet_create", {sheetImage});
    call("diz_tilesheet_add_rect", {sheet, rect(0, 0, 2, 2), dz::Value()});
    call("diz_tilesheet_add_rect", {sheet, rect(2, 0, 2, 2), point(1, 1)});
    // x, y, tile, scale, red, green, blue, alpha.
    auto* data =
        new dz::FloatArray{0, 0, 0, 1, 1, 0, 0, 1, 10, 10, 1, 2, 1, 1, 1, 0.5, 5, 5, 7, 1, 1, 1, 1, 1};
    // Flags 1, 4 and 8 make each tile carry scale, red, green, blue and alpha, giving 8 values per
    // tile as the comment above the data lists.
    gfx("diz_gfx_draw_tiles", {sheet, data, 1 | 4 | 8});
    dz::Value s = render(16, 16);
    EXPECT_EQ(pixel(s, 1, 1), 0xFFFF0000u) << "white tinted red";
    EXPECT_EQ(pixel(s, 2, 2), 0u);
    // Tile 1 is centred on its point (1, 1); at scale 2 that offset becomes 2, so the 4 by 4 tile
    // drawn at (10, 10) covers 8..11.
    EXPECT_EQ(pixel(s, 8, 8), 0x800000FFu) << "centred on (10, 10), twice the size, half faded";
    EXPECT_EQ(pixel(s, 11, 11), 0x800000FFu);
    EXPECT_EQ(pixel(s, 12, 12), 0u);
    EXPECT_EQ(pixel(s, 5, 5), 0u) << "a tile number the sheet lacks draws nothing";
    EXPECT_TRUE(hits(9, 9));
    EXPECT_FALSE(hits(5, 5));
}

TEST_F(VectorDrawing, TintedTilesOfAnyRectangleReachNoFurtherThanTheImage) {
    dz::Value sheet = call("diz_tilesheet_create", {surface(4, 2, 0xFFFFFFFF)});
    // Rectangles far past the image, one made of INT32_MAX, one with NaN and -1e300, and one of
    // the whole image all get added.
    for (dz::Record* r : {rect(0, 0, 1e300, 1e300), rect(0, 0, INT32_MAX, INT32_MAX),
                          rect(-1e300, 0, std::nan(""), 2), rect(0, 0, 4, 2)})
        call("diz_tilesheet_add_rect", {sheet, r, dz::Value()});
    auto* data = new dz::FloatArray{0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1,
                                    0, 0, 2, 1, 1, 0, 0, 1, 0, 0, 3, 1, 1, 0, 0, 1};
    gfx("diz_gfx_draw_tiles", {sheet, data, 1 | 4 | 8});
    dz::Value s = render(8, 8);
    // All four tiles are drawn at (0, 0) tinted red, and none reaches past the 4 by 2 image, so
    // (5, 5) stays empty.
    EXPECT_EQ(pixel(s, 1, 1), 0xFFFF0000u);
    EXPECT_EQ(pixel(s, 5, 5), 0u);
}

TEST_F(VectorDrawing, BadValuesDrawNothingAndBreakNothing) {
    double nan = std::nan("");
    gfx("diz_gfx_begin_fill", {0xFF0000, 1.0});
    // The calls below pass a NaN rectangle, an infinite line end, a zero bitmap matrix, an empty
    // gradient with out-of-range type and spread, a tile call with a null sheet, and triangles
    // with a NaN vertex and an index beyond the three vertices.
    gfx("diz_gfx_draw_rect", {nan, 0.0, 5.0, 5.0});
    gfx("diz_gfx_line_to", {1e308 * 10, 0.0});
    gfx("diz_gfx_begin_bitmap_fill", {surface(1, 1), matrix(0, 0, 0, 0, 0, 0), true, false});
    gfx("diz_gfx_begin_gradient_fill",
        {1, new dz::IntArray{}, dz::Value(), dz::Value(), dz::Value(), 7, 9, nan}, -1);
    gfx("diz_gfx_draw_tiles", {dz::Value(), new dz::FloatArray{0, 0, 0}, 0});
    gfx("diz_gfx_draw_triangles",
        {new dz::FloatArray{0, 0, nan, 1, 2, 2}, new dz::IntArray{0, 1, 5}, dz::Value(), 0, dz::Value(), 0,
         dz::Value()},
        -1);
    gfx("diz_gfx_begin_fill", {0x00FF00, 1.0});
    gfx("diz_gfx_draw_rect", {1.0, 1.0, 2.0, 2.0});
    dz::Value s = render(4, 4);
    // After all of that, the valid green rectangle at (1, 1) still renders on its own.
    EXPECT_EQ(pixel(s, 2, 2), 0xFF00FF00u) << "the drawing still renders";
    EXPECT_EQ(pixel(s, 0, 0), 0u);
    // Called through call rather than gfx, a null graphics object and a surface sent in place of
    // one must both be handled without failing.
    call("diz_gfx_draw_rect", {dz::Value(), 0.0, 0.0, 1.0, 1.0});
    call("diz_gfx_clear", {surface(1, 1)});
}

} // namespace
