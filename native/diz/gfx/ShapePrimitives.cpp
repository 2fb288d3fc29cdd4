// Drawing primitives that add outlines, shapes and batches to a drawing.
#include "core/Primitives.h"
#include "gfx/MeshItems.h"
#include "gfx/PrimitiveArgs.h"
#include "gfx/TilesItem.h"
#include "tilesheet/TileSheet.h"

namespace {

namespace gfx = diz::gfx;
using diz::nodes::Point;

dz_value moveTo(dz_value handle, dz_value x, dz_value y) {
    if (auto* drawing = gfx::drawingOf(handle)) drawing->moveTo({dz_to_float(x), dz_to_float(y)});
    return dz_null();
}

dz_value lineTo(dz_value handle, dz_value x, dz_value y) {
    if (auto* drawing = gfx::drawingOf(handle)) drawing->lineTo({dz_to_float(x), dz_to_float(y)});
    return dz_null();
}

// Control point, then anchor.
dz_value curveTo(dz_value handle, dz_value cx, dz_value cy, dz_value x, dz_value y) {
    if (auto* drawing = gfx::drawingOf(handle))
        drawing->curveTo({dz_to_float(cx), dz_to_float(cy)}, {dz_to_float(x), dz_to_float(y)});
    return dz_null();
}

// Corner point, then anchor.
dz_value arcTo(dz_value handle, dz_value cx, dz_value cy, dz_value x, dz_value y) {
    if (auto* drawing = gfx::drawingOf(handle))
        drawing->arcTo({dz_to_float(cx), dz_to_float(cy)}, {dz_to_float(x), dz_to_float(y)});
    return dz_null();
}

// Centre, then the two radii, so a circle is the centre and its radius twice.
dz_value drawEllipse(dz_value handle, dz_value x, dz_value y, dz_value rx, dz_value ry) {
    if (auto* drawing = gfx::drawingOf(handle))
        drawing->addEllipse(dz_to_float(x), dz_to_float(y), dz_to_float(rx), dz_to_float(ry));
    return dz_null();
}

dz_value drawRect(dz_value handle, dz_value x, dz_value y, dz_value width, dz_value height) {
    if (auto* drawing = gfx::drawingOf(handle))
        drawing->addRect(dz_to_float(x), dz_to_float(y), dz_to_float(width), dz_to_float(height));
    return dz_null();
}

// Arguments: x, y, width, height, corner width, corner height (the corner width when missing).
dz_value drawRoundRect(const dz_value* args, int32_t count) {
    auto arg = [&](int32_t i) { return dz_to_float(gfx::argument(args, count, i)); };
    if (auto* drawing = gfx::drawingOf(gfx::argument(args, count, 0)))
        drawing->addRoundRect(arg(1), arg(2), arg(3), arg(4), arg(5),
                              dz_is_null(gfx::argument(args, count, 6)) ? arg(5) : arg(6));
    return dz_null();
}

// The library issues no drawing-datum handles, so a list of them, or one, holds nothing to draw.
dz_value drawData(dz_value, dz_value) {
    return dz_null();
}

dz_value drawTiles(dz_value handle, dz_value sheetHandle, dz_value data, dz_value flags) {
    auto* drawing = gfx::drawingOf(handle);
    auto sheet = diz::tilesheet::tileSheetFrom(sheetHandle);
    if (drawing && sheet)
        drawing->addItem(std::make_shared<gfx::TilesItem>(sheet, gfx::numbersOf(data), dz_to_int(flags)));
    return dz_null();
}

// Arguments: points, colours or null, default colour, an unused flag, size (1 when not above 0).
dz_value drawPoints(const dz_value* args, int32_t count) {
    auto arg = [&](int32_t i) { return gfx::argument(args, count, i); };
    if (auto* drawing = gfx::drawingOf(arg(0)))
        drawing->addItem(std::make_shared<gfx::PointsItem>(gfx::numbersOf(arg(1)), gfx::integersOf(arg(2)),
                                                           dz_is_null(arg(3)) ? -1 : dz_to_int(arg(3)),
                                                           dz_to_float(arg(5))));
    return dz_null();
}

// Arguments: vertices, indices or null, texture coordinates or null, culling (-1, 0, 1); the three
// values after these are accepted and not used.
dz_value drawTriangles(const dz_value* args, int32_t count) {
    auto arg = [&](int32_t i) { return gfx::argument(args, count, i); };
    auto* drawing = gfx::drawingOf(arg(0));
    if (!drawing) return dz_null();
    drawing->addItem(std::make_shared<gfx::TrianglesItem>(gfx::numbersOf(arg(1)), gfx::integersOf(arg(2)),
                                                          gfx::numbersOf(arg(3)), dz_to_int(arg(4)),
                                                          drawing->fillPaint(), drawing->lineStyle()));
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(gfxShapes, prim<&moveTo>("diz_gfx_move_to"), prim<&lineTo>("diz_gfx_line_to"),
                    prim<&curveTo>("diz_gfx_curve_to"), prim<&arcTo>("diz_gfx_arc_to"),
                    prim<&drawEllipse>("diz_gfx_draw_ellipse"), prim<&drawData>("diz_gfx_draw_data"),
                    prim<&drawData>("diz_gfx_draw_datum"), prim<&drawRect>("diz_gfx_draw_rect"),
                    prim<&drawTiles>("diz_gfx_draw_tiles"), prim<&drawPoints>("diz_gfx_draw_points"),
                    prim<&drawRoundRect>("diz_gfx_draw_round_rect"),
                    prim<&drawTriangles>("diz_gfx_draw_triangles"))
