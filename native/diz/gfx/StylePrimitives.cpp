// Drawing primitives that clear a drawing and set how it fills and strokes.
#include "core/Primitives.h"
#include "display/ValueObjects.h"
#include "gfx/PrimitiveArgs.h"
#include <cmath>

namespace {

namespace gfx = diz::gfx;
using diz::nodes::Affine;

// What the program sends when it has no gradient matrix: a 200 by 200 box centred on the origin.
constexpr Affine defaultGradientBox{0.1220703125, 0, 0, 0.1220703125, 0, 0};

// Because this goes through drawingOf, clearing a node that has no drawing yet first gives it an
// empty one.
dz_value clear(dz_value handle) {
    if (auto* drawing = gfx::drawingOf(handle)) drawing->clear();
    return dz_null();
}

// A null alpha means fully opaque. The paint is made once here, and everything drawn until the
// fill ends shares it.
dz_value beginFill(dz_value handle, dz_value colour, dz_value alpha) {
    if (auto* drawing = gfx::drawingOf(handle))
        drawing->beginFill(gfx::solidPaint(dz_to_int(colour), dz_is_null(alpha) ? 1.0 : dz_to_float(alpha)));
    return dz_null();
}

// Returns null when the handle names no bitmap or the matrix cannot be inverted. Callers pass that
// null paint on unchanged.
gfx::Paint bitmapPaintOf(dz_value surfaceHandle, dz_value matrix, dz_value repeat, dz_value smooth) {
    const diz::bitmap::Surface* surface = diz::bitmap::surfaceFrom(surfaceHandle);
    if (!surface) return nullptr;
    // A null matrix falls back to Affine's default value instead of being read from the program.
    Affine m = dz_is_null(matrix) ? Affine() : diz::display::readMatrix(matrix);
    // A missing repeat argument counts as repeating. Smooth is taken exactly as dz_to_bool gives
    // it.
    return gfx::bitmapPaint(*surface, m, dz_is_null(repeat) || dz_to_bool(repeat), dz_to_bool(smooth));
}

dz_value beginBitmapFill(dz_value handle, dz_value bitmap, dz_value matrix, dz_value repeat,
                         dz_value smooth) {
    if (auto* drawing = gfx::drawingOf(handle))
        drawing->beginFill(bitmapPaintOf(bitmap, matrix, repeat, smooth));
    return dz_null();
}

// Builds the same bitmap paint as beginBitmapFill, but sets it as the line paint rather than
// starting a fill.
dz_value lineBitmapFill(dz_value handle, dz_value bitmap, dz_value matrix, dz_value repeat, dz_value smooth) {
    if (auto* drawing = gfx::drawingOf(handle))
        drawing->setLinePaint(bitmapPaintOf(bitmap, matrix, repeat, smooth));
    return dz_null();
}

// Arguments: type (0 radial, 1 linear), colours, alphas, ratios, matrix, spread, interpolation, focal ratio.
gfx::Paint gradientPaintOf(const dz_value* args, int32_t count) {
    auto arg = [&](int32_t i) { return gfx::argument(args, count, i); };
    // Only a type of exactly 1 gives a linear gradient, and every other value gives a radial one.
    // The colour, alpha and ratio lists are passed as raw program values for gradientPaint to
    // read. Argument 0 is the drawing handle, so the gradient arguments start at index 1.
    gfx::GradientSpec spec{dz_to_int(arg(1)) == 1,
                           arg(2),
                           arg(3),
                           arg(4),
                           dz_is_null(arg(5)) ? defaultGradientBox : diz::display::readMatrix(arg(5)),
                           dz_to_int(arg(6)),
                           dz_to_int(arg(7)),
                           dz_to_float(arg(8))};
    // A null paint from gradientPaint is passed on as it is.
    return gfx::gradientPaint(spec);
}

// Both gradient primitives read the drawing handle from argument 0 and build their paint from the
// same argument list.
dz_value beginGradientFill(const dz_value* args, int32_t count) {
    if (auto* drawing = gfx::drawingOf(gfx::argument(args, count, 0)))
        drawing->beginFill(gradientPaintOf(args, count));
    return dz_null();
}

dz_value lineGradientFill(const dz_value* args, int32_t count) {
    if (auto* drawing = gfx::drawingOf(gfx::argument(args, count, 0)))
        drawing->setLinePaint(gradientPaintOf(args, count));
    return dz_null();
}

// Like the other primitives, this does nothing for a handle that names no node.
dz_value endFill(dz_value handle) {
    if (auto* drawing = gfx::drawingOf(handle)) drawing->endFill();
    return dz_null();
}

// Index 1 gives butt caps and 2 gives square caps. Zero and every other value, including
// out-of-range ones, give round caps.
cairo_line_cap_t capFor(int32_t index) {
    return index == 1 ? CAIRO_LINE_CAP_BUTT : index == 2 ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND;
}
// Index 1 gives miter joins and 2 gives bevel joins. Any other value gives round joins.
cairo_line_join_t joinFor(int32_t index) {
    return index == 1 ? CAIRO_LINE_JOIN_MITER : index == 2 ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_ROUND;
}

// Arguments: thickness, colour, alpha, pixel hinting, scale mode, caps, joints, miter limit. A missing
// thickness turns lines off; pixel hinting has nothing to act on, since lines are drawn anti-aliased.
dz_value lineStyle(const dz_value* args, int32_t count) {
    auto arg = [&](int32_t i) { return gfx::argument(args, count, i); };
    auto* drawing = gfx::drawingOf(arg(0));
    if (!drawing) return dz_null();
    double thickness = dz_to_float(arg(1));
    // A NaN thickness is treated like a missing one, so lines are switched off rather than given
    // an undefined width.
    if (dz_is_null(arg(1)) || std::isnan(thickness)) {
        drawing->setLineStyle(std::nullopt);
        return dz_null();
    }
    // Scale modes 0 to 3 are cast directly to LineScale values. Anything outside that range falls
    // back to LineScale::Normal.
    int32_t scale = dz_to_int(arg(5));
    // A negative thickness becomes 0. The alpha defaults to 1 and the miter limit to 3 when they
    // are null. Argument 4 is never read.
    gfx::LineStyle style{std::max(thickness, 0.0),
                         gfx::solidPaint(dz_to_int(arg(2)), dz_is_null(arg(3)) ? 1.0 : dz_to_float(arg(3))),
                         scale >= 0 && scale <= 3 ? static_cast<gfx::LineScale>(scale)
                                                  : gfx::LineScale::Normal,
                         capFor(dz_to_int(arg(6))),
                         joinFor(dz_to_int(arg(7))),
                         dz_is_null(arg(8)) ? 3.0 : dz_to_float(arg(8))};
    // The new style replaces the drawing's previous line style as a whole.
    drawing->setLineStyle(std::move(style));
    return dz_null();
}

} // namespace

using diz::native::prim;

// Registers the style primitives in the gfxStyle table under the names the program calls them by.
DIZ_PRIMITIVE_TABLE(gfxStyle, prim<&clear>("diz_gfx_clear"), prim<&beginFill>("diz_gfx_begin_fill"),
                    prim<&beginBitmapFill>("diz_gfx_begin_bitmap_fill"),
                    prim<&lineBitmapFill>("diz_gfx_line_bitmap_fill"),
                    prim<&beginGradientFill>("diz_gfx_begin_gradient_fill"),
                    prim<&lineGradientFill>("diz_gfx_line_gradient_fill"), prim<&endFill>("diz_gfx_end_fill"),
                    prim<&lineStyle>("diz_gfx_line_style"))
