/*
 * Declares the handle class for native bitmap surfaces and the list of primitives it binds. The
 * list macro is expanded three times: in this class as one static Value slot per primitive, in
 * boot to bind each slot through Loader::load, and in the member table to expose each slot by
 * name. The object holds only dizHandle, and its methods read and change the surface through those
 * slots. As an IBitmapDrawable it can also be drawn onto another surface. The static colours,
 * flags and format numbers are plain values set in boot.
 */
#pragma once
#include "diz/PrimitiveSlots.h"
#include "diz/display/IBitmapDrawable.h"
#include "dizrt/Array.h"
#include "dizrt/Bytes.h"

namespace diz::geom {
// Only pointers to these types appear here, so declarations are enough.
class Point;
}
namespace diz::filters {
class BitmapFilter;
}
namespace diz::utils {
class ByteArray;
}

namespace diz::display {

// The primitives bitmap data binds, in the order it binds them.
#define DIZ_BITMAP_DATA_PRIMITIVES(X)                                                                        \
    X(diz_bitmap_data_create, 5)                                                                             \
    X(diz_bitmap_data_load, 2)                                                                               \
    X(diz_bitmap_data_from_bytes, 2)                                                                         \
    X(diz_bitmap_data_clear, 2)                                                                              \
    X(diz_bitmap_data_clone, 1)                                                                              \
    X(diz_bitmap_data_apply_filter, 5)                                                                       \
    X(diz_bitmap_data_color_transform, 3)                                                                    \
    X(diz_bitmap_data_copy, 5)                                                                               \
    X(diz_bitmap_data_copy_channel, -1)                                                                      \
    X(diz_bitmap_data_fill, 4)                                                                               \
    X(diz_bitmap_data_get_pixels, 2)                                                                         \
    X(diz_bitmap_data_get_pixel, 3)                                                                          \
    X(diz_bitmap_data_get_pixel32, 3)                                                                        \
    X(diz_bitmap_data_get_pixel_rgba, 3)                                                                     \
    X(diz_bitmap_data_get_array, 3)                                                                          \
    X(diz_bitmap_data_get_color_bounds_rect, 5)                                                              \
    X(diz_bitmap_data_scroll, 3)                                                                             \
    X(diz_bitmap_data_set_pixel, 4)                                                                          \
    X(diz_bitmap_data_set_pixel32, 4)                                                                        \
    X(diz_bitmap_data_set_pixel_rgba, 4)                                                                     \
    X(diz_bitmap_data_set_bytes, 4)                                                                          \
    X(diz_bitmap_data_set_array, 3)                                                                          \
    X(diz_bitmap_data_create_hardware_surface, 1)                                                            \
    X(diz_bitmap_data_destroy_hardware_surface, 1)                                                           \
    X(diz_bitmap_data_generate_filter_rect, 3)                                                               \
    X(diz_render_surface_to_surface, -1)                                                                     \
    X(diz_bitmap_data_height, 1)                                                                             \
    X(diz_bitmap_data_width, 1)                                                                              \
    X(diz_bitmap_data_get_transparent, 1)                                                                    \
    X(diz_bitmap_data_set_flags, 2)                                                                          \
    X(diz_bitmap_data_encode, 3)                                                                             \
    X(diz_bitmap_data_dump_bits, 1)

// The program's handle on one native bitmap surface of 0xAARRGGBB pixels. Nothing is kept here but the
// handle: every read and every change is one call of the native library, made when asked.
class BitmapData : public dz::Object, public IBitmapDrawable {
    DZ_CLASS(BitmapData)
public:
    // Builds through Object's EmptyTag constructor and creates no native surface.
    explicit BitmapData(dz::EmptyTag e) : Object(e) {}
    // Transparent counts as true when absent and fill as opaque white; a width or height below one
    // gives no surface.
    BitmapData(int32_t width, int32_t height, dz::Opt<bool> transparent = {}, dz::Opt<int32_t> fill = {});

    // The source must be given; the rectangle, point and filter go to the native call as they are.
    virtual void applyFilter(BitmapData* sourceBitmapData, geom::Rectangle* sourceRect,
                             geom::Point* destPoint, filters::BitmapFilter* filter);
    virtual void clear(int32_t colour);
    virtual BitmapData* clone();
    virtual void colorTransform(geom::Rectangle* rect, geom::ColorTransform* colorTransform);
    virtual void copyChannel(BitmapData* sourceBitmapData, geom::Rectangle* sourceRect,
                             geom::Point* destPoint, int32_t sourceChannel, int32_t destChannel);
    virtual void copyPixels(BitmapData* sourceBitmapData, geom::Rectangle* sourceRect, geom::Point* destPoint,
                            BitmapData* alphaBitmapData = nullptr, geom::Point* alphaPoint = nullptr,
                            bool mergeAlpha = false);
    virtual void createHardwareSurface();
    virtual void destroyHardwareSurface();
    // Forgets the handle only; the object can still be called.
    virtual void dispose();
    // Every setting after source may be left out and is passed to the source's dizDrawToSurface as
    // given.
    virtual void draw(IBitmapDrawable* source, geom::Matrix* matrix = nullptr,
                      geom::ColorTransform* colorTransform = nullptr, dz::String blendMode = dz::String(),
                      geom::Rectangle* clipRect = nullptr, bool smoothing = false);
    virtual void dumpBits();
    // format is a string such as PNG or JPG; quality defaults to 0.9.
    virtual utils::ByteArray* encode(dz::String format, dz::Opt<double> quality = {});
    // Takes one 0xAARRGGBB colour and splits it; fillRectEx takes rgb and alpha apart, with alpha
    // defaulting to 0xFF.
    virtual void fillRect(geom::Rectangle* rect, int32_t colour);
    virtual void fillRectEx(geom::Rectangle* rect, int32_t colour, dz::Opt<int32_t> alpha = {});
    virtual geom::Rectangle* generateFilterRect(geom::Rectangle* sourceRect, filters::BitmapFilter* filter);
    // findColor defaults to true; a new rectangle is returned on each call.
    virtual geom::Rectangle* getColorBoundsRect(int32_t mask, int32_t colour, dz::Opt<bool> findColor = {});
    virtual int32_t getPixel(int32_t x, int32_t y);
    virtual int32_t getPixel32(int32_t x, int32_t y);
    // Returns the array with its position at its end.
    virtual utils::ByteArray* getPixels(geom::Rectangle* rect);
    virtual dz::IntArray* getVector(geom::Rectangle* rect);
    // lock and unlock do nothing.
    virtual void lock();
    // Draws this surface onto surface, the target.
    void dizDrawToSurface(dz::Value surface, geom::Matrix* matrix, geom::ColorTransform* colorTransform,
                          dz::String blendMode, geom::Rectangle* clipRect, bool smoothing) override;
    virtual void scroll(int32_t x, int32_t y);
    virtual void setFlags(int32_t flags);
    virtual void setPixel(int32_t x, int32_t y, int32_t colour);
    virtual void setPixel32(int32_t x, int32_t y, int32_t colour);
    // Consumes rect's width times height times four bytes from the array's position and moves the
    // position past them.
    virtual void setPixels(geom::Rectangle* rect, utils::ByteArray* pixels);
    // Leaves the surface alone when pixels holds fewer entries than rect has pixels.
    virtual void setVector(geom::Rectangle* rect, dz::IntArray* pixels);
    virtual void unlock(geom::Rectangle* changeRect = nullptr);
    virtual geom::Rectangle* dizGetRect();
    virtual int32_t dizGetWidth();
    virtual int32_t dizGetHeight();
    virtual bool dizGetTransparent();

    // Joins rgb with alpha in the top byte; alpha defaults to 0xFF.
    static int32_t createColor(int32_t rgb, dz::Opt<int32_t> alpha = {});
    static int32_t extractAlpha(int32_t argb);
    static int32_t extractColor(int32_t argb);
    // load, loadFromBytes and loadFromRawBytes each return a new object holding the handle the
    // native call returns.
    static BitmapData* load(dz::String path, int32_t format = 0);
    static BitmapData* loadFromBytes(utils::ByteArray* bytes, utils::ByteArray* rawAlpha = nullptr);
    static BitmapData* loadFromRawBytes(dz::Bytes* bytes, dz::Bytes* rawAlpha = nullptr);
    // Sets the constants and fills the primitive slots that the methods call through.
    static void boot();

    // The native surface; left empty for a size below one by one and emptied by dispose.
    dz::Value dizHandle;

    // Colours as 0xAARRGGBB bit patterns in int32, so the opaque ones are negative.
    static inline int32_t CLEAR;
    static inline int32_t BLACK;
    static inline int32_t WHITE;
    static inline int32_t RED;
    static inline int32_t GREEN;
    static inline int32_t BLUE;
    static inline dz::String PNG;
    static inline dz::String JPG;
    // Bits of the flags the constructor passes; a transparent surface gets both.
    static inline int32_t TRANSPARENT;
    static inline int32_t HARDWARE;
    static inline int32_t FORMAT_8888;
    static inline int32_t FORMAT_4444_PADDED;
    static inline int32_t FORMAT_4444;
    // One static Value per listed primitive, named after it and filled in boot.
    DIZ_BITMAP_DATA_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)

private:
    // A data without a surface, for the loaders and clone to fill in.
    static BitmapData* withoutSurface() { return new BitmapData(0, 0); }
};

} // namespace diz::display
