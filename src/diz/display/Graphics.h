/*
 * Declares the drawing interface: its public operations with their default arguments, the tile
 * flag statics, the native handle and the primitive slots that boot binds. Every public operation
 * is virtual and ends in one or more calls through those slots. Two private helpers carry the
 * shared work of the fill and line pairs for bitmaps and gradients. boot must have run before any
 * drawing call, or the slots and flags are still unset.
 */
#pragma once
#include "diz/PrimitiveSlots.h"
#include "dizrt/Enum.h"

namespace diz::geom {
class Matrix;
}

namespace diz::display {

// Only pointers to these types appear here, so forward declarations are enough.
class BitmapData;
class IGraphicsData;
class Tilesheet;

// The primitives the drawing interface binds, in the order it binds them.
#define DIZ_GRAPHICS_PRIMITIVES(X)                                                                           \
    X(diz_gfx_clear, 1)                                                                                      \
    X(diz_gfx_begin_fill, 3)                                                                                 \
    X(diz_gfx_begin_bitmap_fill, 5)                                                                          \
    X(diz_gfx_line_bitmap_fill, 5)                                                                           \
    X(diz_gfx_begin_gradient_fill, -1)                                                                       \
    X(diz_gfx_line_gradient_fill, -1)                                                                        \
    X(diz_gfx_end_fill, 1)                                                                                   \
    X(diz_gfx_line_style, -1)                                                                                \
    X(diz_gfx_move_to, 3)                                                                                    \
    X(diz_gfx_line_to, 3)                                                                                    \
    X(diz_gfx_curve_to, 5)                                                                                   \
    X(diz_gfx_arc_to, 5)                                                                                     \
    X(diz_gfx_draw_ellipse, 5)                                                                               \
    X(diz_gfx_draw_data, 2)                                                                                  \
    X(diz_gfx_draw_datum, 2)                                                                                 \
    X(diz_gfx_draw_rect, 5)                                                                                  \
    X(diz_gfx_draw_tiles, 4)                                                                                 \
    X(diz_gfx_draw_points, -1)                                                                               \
    X(diz_gfx_draw_round_rect, -1)                                                                           \
    X(diz_gfx_draw_triangles, -1)

// The vector drawing of one display object: each operation goes at once to the native library, which
// keeps the pen, the fill, the line style and everything drawn. Nothing is recorded or checked here.
class Graphics : public dz::Object {
    DZ_CLASS(Graphics)
public:
    // Builds an empty shell that leaves dizHandle in its default state.
    explicit Graphics(dz::EmptyTag e) : Object(e) {}
    // Every drawing call made on this object goes to this handle.
    explicit Graphics(dz::Value handle) : dizHandle(handle) {}

    virtual void arcTo(double controlX, double controlY, double x, double y);
    // An omitted repeat counts as true, and a null matrix is passed on as null.
    virtual void beginBitmapFill(BitmapData* bitmap, geom::Matrix* matrix = nullptr,
                                 dz::Opt<bool> repeat = {}, bool smooth = false);
    virtual void beginFill(int32_t colour, dz::Opt<double> alpha = {});
    // A null matrix means a default gradient box 200 wide and 200 high centred on the origin; type
    // must be a GradientType value or the call throws.
    virtual void beginGradientFill(dz::EnumValue* type, dz::ArrayBase* colours, dz::ArrayBase* alphas,
                                   dz::ArrayBase* ratios, geom::Matrix* matrix = nullptr,
                                   dz::EnumValue* spreadMethod = nullptr,
                                   dz::EnumValue* interpolationMethod = nullptr, double focalPointRatio = 0);
    virtual void clear();
    virtual void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    // Drawn through the ellipse primitive, with the radius given for both the width and the
    // height.
    virtual void drawCircle(double x, double y, double radius);
    virtual void drawEllipse(double x, double y, double width, double height);
    virtual void drawGraphicsData(dz::Array<IGraphicsData*>* graphicsData);
    virtual void drawGraphicsDatum(IGraphicsData* graphicsDatum);
    // Omitted defaultRGB and size are sent as -1 and -1.0.
    virtual void drawPoints(dz::FloatArray* xy, dz::IntArray* pointRGBs = nullptr,
                            dz::Opt<int32_t> defaultRGB = {}, dz::Opt<double> size = {});
    virtual void drawRect(double x, double y, double width, double height);
    virtual void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                               dz::Opt<double> ellipseHeight = {});
    // flags takes TILE_* bits; smooth both smooths the bitmap fill and adds the smoothing bit to
    // flags.
    virtual void drawTiles(Tilesheet* sheet, dz::FloatArray* data, bool smooth = false, int32_t flags = 0);
    // culling is sent as its TriangleCulling index minus one, or as 0 when it is null or from
    // another enumeration.
    virtual void drawTriangles(dz::FloatArray* vertices, dz::IntArray* indices = nullptr,
                               dz::FloatArray* uvtData = nullptr, dz::EnumValue* culling = nullptr,
                               dz::IntArray* colours = nullptr, int32_t blendMode = 0,
                               dz::FloatArray* viewport = nullptr);
    virtual void endFill();
    virtual void lineBitmapStyle(BitmapData* bitmap, geom::Matrix* matrix = nullptr,
                                 dz::Opt<bool> repeat = {}, bool smooth = false);
    virtual void lineGradientStyle(dz::EnumValue* type, dz::ArrayBase* colours, dz::ArrayBase* alphas,
                                   dz::ArrayBase* ratios, geom::Matrix* matrix = nullptr,
                                   dz::EnumValue* spreadMethod = nullptr,
                                   dz::EnumValue* interpolationMethod = nullptr, double focalPointRatio = 0);
    // With no thickness, an empty value goes to the native side in place of a number; alpha and
    // miterLimit default to 1.0 and 3.0.
    virtual void lineStyle(dz::Opt<double> thickness = {}, int32_t colour = 0, dz::Opt<double> alpha = {},
                           bool pixelHinting = false, dz::EnumValue* scaleMode = nullptr,
                           dz::EnumValue* caps = nullptr, dz::EnumValue* joints = nullptr,
                           dz::Opt<double> miterLimit = {});
    virtual void lineTo(double x, double y);
    virtual void moveTo(double x, double y);

    // The colour with `alpha` (0xFF when omitted) in its top byte; bits of rgb there are kept.
    static int32_t RGBA(int32_t rgb, dz::Opt<int32_t> alpha = {});
    // Sets the TILE_* values and binds every primitive slot; must run before any other member is
    // used.
    static void boot();

    // The native drawing object; every primitive receives it as its first argument.
    dz::Value dizHandle;

    // The statics below are zero until boot assigns them.
    static inline int32_t TILE_SCALE;
    static inline int32_t TILE_ROTATION;
    static inline int32_t TILE_RGB;
    static inline int32_t TILE_ALPHA;
    static inline int32_t TILE_SMOOTH;
    // One static slot per entry of DIZ_GRAPHICS_PRIMITIVES.
    DIZ_GRAPHICS_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)

private:
    // Shared by beginGradientFill and lineGradientStyle: it checks type, supplies the default box
    // and converts the enumerations before calling primitive.
    void gradient(const dz::Value& primitive, const char* operation, dz::EnumValue* type,
                  dz::ArrayBase* colours, dz::ArrayBase* alphas, dz::ArrayBase* ratios, geom::Matrix* matrix,
                  dz::EnumValue* spreadMethod, dz::EnumValue* interpolationMethod, double focalPointRatio);
    // Shared by beginBitmapFill and lineBitmapStyle: it requires bitmap, sends its handle and
    // defaults repeat to true.
    void bitmapStyle(const dz::Value& primitive, const char* operation, BitmapData* bitmap,
                     geom::Matrix* matrix, dz::Opt<bool> repeat, bool smooth);
};

} // namespace diz::display
