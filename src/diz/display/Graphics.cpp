/*
 * Implements the drawing interface by forwarding each call to a bound native primitive, with the
 * object's handle always as the first argument. Omitted optional arguments get their defaults
 * here, and enumeration arguments are turned into plain indices. Required object arguments are
 * checked for null and replaced by their own native handles. boot sets the tile flag statics and
 * binds the primitive slots, so it must run before any drawing call. The fill and line variants of
 * bitmap and gradient styles share one private helper per kind and differ only in the primitive
 * and the name used in errors.
 */
#include "diz/display/Graphics.h"
#include "diz/display/BitmapData.h"
#include "diz/display/CapsStyle.h"
#include "diz/display/EnumCrossing.h"
#include "diz/display/GradientType.h"
#include "diz/display/IGraphicsData.h"
#include "diz/display/InterpolationMethod.h"
#include "diz/display/JointStyle.h"
#include "diz/display/LineScaleMode.h"
#include "diz/display/SpreadMethod.h"
#include "diz/display/Tilesheet.h"
#include "diz/display/TriangleCulling.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/RequireArgument.h"

namespace diz::display {

// Registers the statics, the RGBA operator, the primitive slots, the handle field and every public
// method by name, so that each can be reached through the runtime's by-name calls.
DZ_MEMBERS(Graphics){
    DZ_STATIC(Graphics, TILE_SCALE),
    DZ_STATIC(Graphics, TILE_ROTATION),
    DZ_STATIC(Graphics, TILE_RGB),
    DZ_STATIC(Graphics, TILE_ALPHA),
    DZ_STATIC(Graphics, TILE_SMOOTH),
    DZ_STATIC_OP(Graphics, RGBA),
    DZ_STATIC(Graphics, diz_gfx_clear),
    DZ_STATIC(Graphics, diz_gfx_begin_fill),
    DZ_STATIC(Graphics, diz_gfx_begin_bitmap_fill),
    DZ_STATIC(Graphics, diz_gfx_line_bitmap_fill),
    DZ_STATIC(Graphics, diz_gfx_draw_tiles),
    DZ_STATIC(Graphics, diz_gfx_begin_gradient_fill),
    DZ_STATIC(Graphics, diz_gfx_line_gradient_fill),
    DZ_STATIC(Graphics, diz_gfx_end_fill),
    DZ_STATIC(Graphics, diz_gfx_line_style),
    DZ_STATIC(Graphics, diz_gfx_move_to),
    DZ_STATIC(Graphics, diz_gfx_line_to),
    DZ_STATIC(Graphics, diz_gfx_curve_to),
    DZ_STATIC(Graphics, diz_gfx_arc_to),
    DZ_STATIC(Graphics, diz_gfx_draw_ellipse),
    DZ_STATIC(Graphics, diz_gfx_draw_data),
    DZ_STATIC(Graphics, diz_gfx_draw_datum),
    DZ_STATIC(Graphics, diz_gfx_draw_rect),
    DZ_STATIC(Graphics, diz_gfx_draw_points),
    DZ_STATIC(Graphics, diz_gfx_draw_round_rect),
    DZ_STATIC(Graphics, diz_gfx_draw_triangles),
    DZ_FIELD(Graphics, dizHandle),
    DZ_METHOD(Graphics, arcTo),
    DZ_METHOD(Graphics, beginBitmapFill),
    DZ_METHOD(Graphics, beginFill),
    DZ_METHOD(Graphics, beginGradientFill),
    DZ_METHOD(Graphics, clear),
    DZ_METHOD(Graphics, curveTo),
    DZ_METHOD(Graphics, drawCircle),
    DZ_METHOD(Graphics, drawEllipse),
    DZ_METHOD(Graphics, drawGraphicsData),
    DZ_METHOD(Graphics, drawGraphicsDatum),
    DZ_METHOD(Graphics, drawPoints),
    DZ_METHOD(Graphics, drawRect),
    DZ_METHOD(Graphics, drawRoundRect),
    DZ_METHOD(Graphics, drawTiles),
    DZ_METHOD(Graphics, drawTriangles),
    DZ_METHOD(Graphics, endFill),
    DZ_METHOD(Graphics, lineBitmapStyle),
    DZ_METHOD(Graphics, lineGradientStyle),
    DZ_METHOD(Graphics, lineStyle),
    DZ_METHOD(Graphics, lineTo),
    DZ_METHOD(Graphics, moveTo),
};
DZ_DEFINE_CLASS(Graphics, "diz.display.Graphics", nullptr, &Graphics::boot, dz::Value);

void Graphics::boot() {
    // The tile flags are single bits, so a caller can combine them with | into the flags argument
    // of drawTiles; before boot runs they are all zero.
    TILE_SCALE = 1;
    TILE_ROTATION = 2;
    TILE_RGB = 4;
    TILE_ALPHA = 8;
    TILE_SMOOTH = 0x1000;
    // Binds each slot in the order DIZ_GRAPHICS_PRIMITIVES lists it; a drawing call made before
    // this has no primitive to call.
    DIZ_GRAPHICS_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)
}

namespace {

// A required enumeration: a value of another enumeration counts as null, as a by-name call makes it.
void requireEnum(const dz::EnumValue* value, const dz::ClassInfo& enumeration, const char* operation) {
    // A value of another enumeration fails just as null does, and the message starts with the
    // operation name, e.g. "Graphics.beginGradientFill : null argument".
    if (!value || value->enumeration != &enumeration)
        dz::throwString(dz::String(operation) + " : null argument");
}

} // namespace

void Graphics::arcTo(double controlX, double controlY, double x, double y) {
    dz::call(diz_gfx_arc_to, {dizHandle, controlX, controlY, x, y});
}

void Graphics::bitmapStyle(const dz::Value& primitive, const char* operation, BitmapData* bitmap,
                           geom::Matrix* matrix, dz::Opt<bool> repeat, bool smooth) {
    // The bitmap must not be null; the native side receives its handle, not the object.
    dz::Value surface = geom::requireArgument(bitmap, operation).dizHandle;
    // An omitted repeat becomes true; the matrix goes through unchanged and may be null.
    dz::call(primitive, {dizHandle, surface, matrix, repeat.or_(true), smooth});
}

void Graphics::beginBitmapFill(BitmapData* bitmap, geom::Matrix* matrix, dz::Opt<bool> repeat, bool smooth) {
    bitmapStyle(diz_gfx_begin_bitmap_fill, "Graphics.beginBitmapFill", bitmap, matrix, repeat, smooth);
}

void Graphics::lineBitmapStyle(BitmapData* bitmap, geom::Matrix* matrix, dz::Opt<bool> repeat, bool smooth) {
    bitmapStyle(diz_gfx_line_bitmap_fill, "Graphics.lineBitmapStyle", bitmap, matrix, repeat, smooth);
}

void Graphics::beginFill(int32_t colour, dz::Opt<double> alpha) {
    // An omitted alpha becomes 1.0, so beginFill(0xFF0000) sends the colour at full alpha.
    dz::call(diz_gfx_begin_fill, {dizHandle, colour, alpha.or_(1.0)});
}

void Graphics::gradient(const dz::Value& primitive, const char* operation, dz::EnumValue* type,
                        dz::ArrayBase* colours, dz::ArrayBase* alphas, dz::ArrayBase* ratios,
                        geom::Matrix* matrix, dz::EnumValue* spreadMethod, dz::EnumValue* interpolationMethod,
                        double focalPointRatio) {
    // Only the type is required; an unmatched spread or interpolation method is sent as index 0
    // instead of failing.
    requireEnum(type, GradientType::info, operation);
    geom::Matrix* box = matrix;
    // With no matrix, a fresh 200 by 200 box offset by -100 on each axis is built on each call, so
    // the default gradient spans -100 to 100 around the origin; a matrix passed by the caller is
    // never modified.
    if (!box) {
        box = new geom::Matrix();
        box->createGradientBox(200, 200, 0, -100, -100);
    }
    // type->index can be read directly because requireEnum has already rejected a null or foreign
    // value.
    dz::call(primitive,
             {dizHandle, type->index, colours, alphas, ratios, box, crossingIndex<SpreadMethod>(spreadMethod),
              crossingIndex<InterpolationMethod>(interpolationMethod), focalPointRatio});
}

void Graphics::beginGradientFill(dz::EnumValue* type, dz::ArrayBase* colours, dz::ArrayBase* alphas,
                                 dz::ArrayBase* ratios, geom::Matrix* matrix, dz::EnumValue* spreadMethod,
                                 dz::EnumValue* interpolationMethod, double focalPointRatio) {
    gradient(diz_gfx_begin_gradient_fill, "Graphics.beginGradientFill", type, colours, alphas, ratios, matrix,
             spreadMethod, interpolationMethod, focalPointRatio);
}

void Graphics::lineGradientStyle(dz::EnumValue* type, dz::ArrayBase* colours, dz::ArrayBase* alphas,
                                 dz::ArrayBase* ratios, geom::Matrix* matrix, dz::EnumValue* spreadMethod,
                                 dz::EnumValue* interpolationMethod, double focalPointRatio) {
    gradient(diz_gfx_line_gradient_fill, "Graphics.lineGradientStyle", type, colours, alphas, ratios, matrix,
             spreadMethod, interpolationMethod, focalPointRatio);
}

void Graphics::clear() {
    dz::call(diz_gfx_clear, {dizHandle});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    dz::call(diz_gfx_curve_to, {dizHandle, controlX, controlY, anchorX, anchorY});
}

void Graphics::drawCircle(double x, double y, double radius) {
    // A circle uses the ellipse primitive with the radius in both slots that drawEllipse fills
    // with width and height, e.g. radius 10 sends 10, 10.
    dz::call(diz_gfx_draw_ellipse, {dizHandle, x, y, radius, radius});
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    dz::call(diz_gfx_draw_ellipse, {dizHandle, x, y, width, height});
}

void Graphics::drawGraphicsData(dz::Array<IGraphicsData*>* graphicsData) {
    // The list and every element must be non-null; all handles are gathered before the single
    // native call, so a null element throws before anything is drawn.
    auto& list = geom::requireArgument(graphicsData, "Graphics.drawGraphicsData");
    auto* handles = new dz::ValueArray();
    for (int32_t i = 0; i < list.length(); ++i)
        handles->items.push_back(geom::requireArgument(list[i], "Graphics.drawGraphicsData").dizHandle);
    dz::call(diz_gfx_draw_data, {dizHandle, handles});
}

void Graphics::drawGraphicsDatum(IGraphicsData* graphicsDatum) {
    dz::call(diz_gfx_draw_datum,
             {dizHandle, geom::requireArgument(graphicsDatum, "Graphics.drawGraphicsDatum").dizHandle});
}

void Graphics::drawPoints(dz::FloatArray* xy, dz::IntArray* pointRGBs, dz::Opt<int32_t> defaultRGB,
                          dz::Opt<double> size) {
    // An omitted defaultRGB is sent as -1 and an omitted size as -1.0; the fifth argument is
    // always false.
    dz::call(diz_gfx_draw_points, {dizHandle, xy, pointRGBs, defaultRGB.or_(-1), false, size.or_(-1.0)});
}

void Graphics::drawRect(double x, double y, double width, double height) {
    dz::call(diz_gfx_draw_rect, {dizHandle, x, y, width, height});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             dz::Opt<double> ellipseHeight) {
    // An omitted ellipseHeight takes the value of ellipseWidth, so the corners are rounded equally
    // in both directions.
    dz::call(diz_gfx_draw_round_rect,
             {dizHandle, x, y, width, height, ellipseWidth, ellipseHeight.or_(ellipseWidth)});
}

void Graphics::drawTiles(Tilesheet* sheet, dz::FloatArray* data, bool smooth, int32_t flags) {
    Tilesheet& tiles = geom::requireArgument(sheet, "Graphics.drawTiles");
    // The tile sheet's bitmap becomes the current fill through the virtual beginBitmapFill, so an
    // override of it also runs here.
    beginBitmapFill(tiles.dizBitmap, nullptr, dz::Opt<bool>{true, false}, smooth);
    // The literal, not TILE_SMOOTH: rewriting the static by name must not change what is sent.
    if (smooth) flags |= 0x1000;
    dz::call(diz_gfx_draw_tiles, {dizHandle, tiles.dizHandle, data, flags});
}

void Graphics::drawTriangles(dz::FloatArray* vertices, dz::IntArray* indices, dz::FloatArray* uvtData,
                             dz::EnumValue* culling, dz::IntArray* colours, int32_t blendMode,
                             dz::FloatArray* viewport) {
    // A null culling value or one from another enumeration is sent as 0; otherwise the sent value
    // is the index minus one, so index 0 goes out as -1.
    int32_t cullingSent = culling && culling->enumeration == &TriangleCulling::info ? culling->index - 1 : 0;
    dz::call(diz_gfx_draw_triangles,
             {dizHandle, vertices, indices, uvtData, cullingSent, colours, blendMode, viewport});
}

void Graphics::endFill() {
    dz::call(diz_gfx_end_fill, {dizHandle});
}

void Graphics::lineStyle(dz::Opt<double> thickness, int32_t colour, dz::Opt<double> alpha, bool pixelHinting,
                         dz::EnumValue* scaleMode, dz::EnumValue* caps, dz::EnumValue* joints,
                         dz::Opt<double> miterLimit) {
    // An omitted thickness goes out as an empty value rather than a number. Omitted alpha and
    // miterLimit become 1.0 and 3.0, and unmatched enumerations become index 0.
    dz::call(diz_gfx_line_style,
             {dizHandle, thickness.present ? dz::Value(thickness.value) : dz::Value(), colour, alpha.or_(1.0),
              pixelHinting, crossingIndex<LineScaleMode>(scaleMode), crossingIndex<CapsStyle>(caps),
              crossingIndex<JointStyle>(joints), miterLimit.or_(3.0)});
}

void Graphics::lineTo(double x, double y) {
    dz::call(diz_gfx_line_to, {dizHandle, x, y});
}

void Graphics::moveTo(double x, double y) {
    dz::call(diz_gfx_move_to, {dizHandle, x, y});
}

int32_t Graphics::RGBA(int32_t rgb, dz::Opt<int32_t> alpha) {
    // The shift is done on unsigned values, so an alpha of 0x80 or above sets the sign bit without
    // signed overflow, e.g. RGBA(0x336699, 0x80) gives 0x80336699 as a negative int32. Bits of
    // alpha above 0xFF are shifted out.
    return static_cast<int32_t>(static_cast<uint32_t>(rgb) | static_cast<uint32_t>(alpha.or_(0xFF)) << 24);
}

} // namespace diz::display
