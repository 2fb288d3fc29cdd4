/*
 * Wraps one native bitmap surface behind dizHandle and turns most requests into one call of a
 * primitive slot bound in boot. Each such method passes the handle together with its arguments
 * and, where a value comes back, converts it into an int, bool, ByteArray or Rectangle. The
 * constructor creates a surface only for sizes of at least one by one; clone and the loaders start
 * from a surface-less object and take the handle the native call returns. Colours are 0xAARRGGBB
 * in an int32, split and joined by extractColor, extractAlpha and createColor, and the vector and
 * byte transfers size their work from a rectangle's pixel count.
 */
#include "diz/display/BitmapData.h"
#include "diz/filters/BitmapFilter.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "diz/geom/RequireArgument.h"
#include "diz/utils/ByteArray.h"

namespace diz::display {

// Turns each listed primitive into a static member entry, so every bound slot also appears in the
// member table under the primitive's name.
#define DIZ_BITMAP_DATA_SLOT_MEMBER(name, argc) DZ_STATIC(BitmapData, name),

DZ_MEMBERS(BitmapData){DZ_ACCESSOR_RO_LISTED(BitmapData, height, dizGetHeight),
                       DZ_ACCESSOR_RO_LISTED(BitmapData, rect, dizGetRect),
                       DZ_ACCESSOR_RO_LISTED(BitmapData, transparent, dizGetTransparent),
                       DZ_ACCESSOR_RO_LISTED(BitmapData, width, dizGetWidth),
                       DZ_FIELD(BitmapData, dizHandle),
                       DZ_METHOD(BitmapData, applyFilter),
                       DZ_METHOD(BitmapData, clear),
                       DZ_METHOD(BitmapData, clone),
                       DZ_METHOD(BitmapData, colorTransform),
                       DZ_METHOD(BitmapData, copyChannel),
                       DZ_METHOD(BitmapData, copyPixels),
                       DZ_METHOD(BitmapData, createHardwareSurface),
                       DZ_METHOD(BitmapData, destroyHardwareSurface),
                       DZ_METHOD(BitmapData, dispose),
                       DZ_METHOD(BitmapData, draw),
                       DZ_METHOD(BitmapData, dumpBits),
                       DZ_METHOD(BitmapData, encode),
                       DZ_METHOD(BitmapData, fillRect),
                       DZ_METHOD(BitmapData, fillRectEx),
                       DZ_METHOD(BitmapData, generateFilterRect),
                       DZ_METHOD(BitmapData, getColorBoundsRect),
                       DZ_METHOD(BitmapData, getPixel),
                       DZ_METHOD(BitmapData, getPixel32),
                       DZ_METHOD(BitmapData, getPixels),
                       DZ_METHOD(BitmapData, getVector),
                       DZ_METHOD(BitmapData, lock),
                       DZ_METHOD(BitmapData, dizDrawToSurface),
                       DZ_METHOD(BitmapData, scroll),
                       DZ_METHOD(BitmapData, setFlags),
                       DZ_METHOD(BitmapData, setPixel),
                       DZ_METHOD(BitmapData, setPixel32),
                       DZ_METHOD(BitmapData, setPixels),
                       DZ_METHOD(BitmapData, setVector),
                       DZ_METHOD(BitmapData, unlock),
                       DZ_METHOD(BitmapData, dizGetRect),
                       DZ_METHOD(BitmapData, dizGetWidth),
                       DZ_METHOD(BitmapData, dizGetHeight),
                       DZ_METHOD(BitmapData, dizGetTransparent),
                       DZ_STATIC(BitmapData, CLEAR),
                       DZ_STATIC(BitmapData, BLACK),
                       DZ_STATIC(BitmapData, WHITE),
                       DZ_STATIC(BitmapData, RED),
                       DZ_STATIC(BitmapData, GREEN),
                       DZ_STATIC(BitmapData, BLUE),
                       DZ_STATIC(BitmapData, PNG),
                       DZ_STATIC(BitmapData, JPG),
                       DZ_STATIC(BitmapData, TRANSPARENT),
                       DZ_STATIC(BitmapData, HARDWARE),
                       DZ_STATIC(BitmapData, FORMAT_8888),
                       DZ_STATIC(BitmapData, FORMAT_4444_PADDED),
                       DZ_STATIC(BitmapData, FORMAT_4444),
                       DZ_STATIC_OP(BitmapData, createColor),
                       DZ_STATIC_OP(BitmapData, extractAlpha),
                       DZ_STATIC_OP(BitmapData, extractColor),
                       DZ_STATIC_OP(BitmapData, load),
                       DZ_STATIC_OP(BitmapData, loadFromBytes),
                       DZ_STATIC_OP(BitmapData, loadFromRawBytes),
                       DIZ_BITMAP_DATA_PRIMITIVES(DIZ_BITMAP_DATA_SLOT_MEMBER)};
DZ_DEFINE_CLASS(BitmapData, "diz.display.BitmapData", nullptr, &BitmapData::boot, int32_t, int32_t,
                dz::Opt<bool>, dz::Opt<int32_t>);

// Sets the class constants, then binds every primitive slot in list order through Loader::load, so
// these slots come from whichever library Loader has settled on; the methods below call only these
// slots.
void BitmapData::boot() {
    CLEAR = 0;
    // The literals exceed int32, so the casts keep the bit pattern and the stored value is
    // negative: 0xFF000000 becomes -16777216.
    BLACK = static_cast<int32_t>(0xFF000000);
    WHITE = static_cast<int32_t>(0xFFFFFFFF);
    RED = static_cast<int32_t>(0xFFFF0000);
    GREEN = static_cast<int32_t>(0xFF00FF00);
    BLUE = static_cast<int32_t>(0xFF0000FF);
    PNG = dz::String("png");
    JPG = dz::String("jpg");
    // Flag bits for the native create call: the constructor passes 3 (both bits) for a transparent
    // surface and 2 otherwise.
    TRANSPARENT = 1;
    HARDWARE = 2;
    FORMAT_8888 = 0;
    FORMAT_4444_PADDED = 1;
    FORMAT_4444 = 2;
    DIZ_BITMAP_DATA_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)
}

BitmapData::BitmapData(int32_t width, int32_t height, dz::Opt<bool> transparent, dz::Opt<int32_t> fill)
    : dizHandle() {
    // Without a fill the surface starts as opaque white; with fill 0x80FF0000 the native call gets
    // rgb 0xFF0000 and alpha 0x80.
    int32_t rgb = fill.present ? extractColor(fill.value) : 0xFFFFFF;
    int32_t alpha = fill.present ? extractAlpha(fill.value) : 0xFF;
    // A width or height below one leaves dizHandle empty and creates no surface; withoutSurface
    // relies on this with its size of zero by zero.
    if (width < 1 || height < 1) return;
    int32_t flags = transparent.or_(true) ? (HARDWARE | TRANSPARENT) : HARDWARE;
    dizHandle = dz::call(diz_bitmap_data_create, {width, height, flags, rgb, alpha});
}

namespace {

// Pixel counts of a rectangle as the program computes them: the product truncated toward zero.
int32_t pixelCount(geom::Rectangle& rect, double bytesPerPixel) {
    // A 2.5 by 2.5 rectangle gives 6.25 pixels, so 6; at four bytes per pixel a 10 by 2 rectangle
    // gives 80.
    return dz::doubleToInt(rect.width * rect.height * bytesPerPixel);
}

} // namespace

void BitmapData::applyFilter(BitmapData* sourceBitmapData, geom::Rectangle* sourceRect,
                             geom::Point* destPoint, filters::BitmapFilter* filter) {
    // The source is passed through requireArgument, labelled with the method name, before its
    // handle is read; the native call takes this surface first and the source second.
    dz::Value source = geom::requireArgument(sourceBitmapData, "BitmapData.applyFilter").dizHandle;
    dz::call(diz_bitmap_data_apply_filter, {dizHandle, source, sourceRect, destPoint, filter});
}

void BitmapData::clear(int32_t colour) {
    dz::call(diz_bitmap_data_clear, {dizHandle, colour});
}

BitmapData* BitmapData::clone() {
    // Starting from a surface-less object avoids creating a surface that the cloned handle would
    // replace at once.
    BitmapData* copy = withoutSurface();
    copy->dizHandle = dz::call(diz_bitmap_data_clone, {dizHandle});
    return copy;
}

void BitmapData::colorTransform(geom::Rectangle* rect, geom::ColorTransform* colorTransform) {
    dz::call(diz_bitmap_data_color_transform, {dizHandle, rect, colorTransform});
}

void BitmapData::copyChannel(BitmapData* sourceBitmapData, geom::Rectangle* sourceRect,
                             geom::Point* destPoint, int32_t sourceChannel, int32_t destChannel) {
    dz::Value source = geom::requireArgument(sourceBitmapData, "BitmapData.copyChannel").dizHandle;
    // Unlike applyFilter, this primitive takes the source handle first and the destination handle
    // third.
    dz::call(diz_bitmap_data_copy_channel,
             {source, sourceRect, dizHandle, destPoint, sourceChannel, destChannel});
}

void BitmapData::copyPixels(BitmapData* sourceBitmapData, geom::Rectangle* sourceRect, geom::Point* destPoint,
                            BitmapData*, geom::Point*, bool mergeAlpha) {
    dz::Value source = geom::requireArgument(sourceBitmapData, "BitmapData.copyPixels").dizHandle;
    // Same order as copyChannel: the source and its rectangle, then this surface and the
    // destination point, then mergeAlpha.
    dz::call(diz_bitmap_data_copy, {source, sourceRect, dizHandle, destPoint, mergeAlpha});
}

void BitmapData::createHardwareSurface() {
    dz::call(diz_bitmap_data_create_hardware_surface, {dizHandle});
}

void BitmapData::destroyHardwareSurface() {
    dz::call(diz_bitmap_data_destroy_hardware_surface, {dizHandle});
}

void BitmapData::dispose() {
    // Only the handle is dropped; the object remains, and later calls pass the empty handle to the
    // native library.
    dizHandle = dz::Value();
}

void BitmapData::draw(IBitmapDrawable* source, geom::Matrix* matrix, geom::ColorTransform* colorTransform,
                      dz::String blendMode, geom::Rectangle* clipRect, bool smoothing) {
    // The source draws itself onto this surface through dizDrawToSurface, so each drawable kind
    // picks its own rendering; for a BitmapData source that is one surface-to-surface call with
    // this handle as the target.
    geom::requireArgument(source, "BitmapData.draw")
        .dizDrawToSurface(dizHandle, matrix, colorTransform, blendMode, clipRect, smoothing);
}

void BitmapData::dumpBits() {
    dz::call(diz_bitmap_data_dump_bits, {dizHandle});
}

utils::ByteArray* BitmapData::encode(dz::String format, dz::Opt<double> quality) {
    // Quality defaults to 0.9; a native result that is not a ByteArray gives null.
    return dynamic_cast<utils::ByteArray*>(
        dz::call(diz_bitmap_data_encode, {dizHandle, format, quality.or_(0.9)}).object());
}

void BitmapData::fillRect(geom::Rectangle* rect, int32_t colour) {
    // The colour is split, so fillRect(r, 0x80123456) fills with rgb 0x123456 at alpha 0x80;
    // fillRectEx below passes its colour whole and takes alpha separately.
    dz::call(diz_bitmap_data_fill, {dizHandle, rect, extractColor(colour), extractAlpha(colour)});
}

void BitmapData::fillRectEx(geom::Rectangle* rect, int32_t colour, dz::Opt<int32_t> alpha) {
    // Alpha defaults to opaque 0xFF.
    dz::call(diz_bitmap_data_fill, {dizHandle, rect, colour, alpha.or_(0xFF)});
}

geom::Rectangle* BitmapData::generateFilterRect(geom::Rectangle* sourceRect, filters::BitmapFilter* filter) {
    // The rectangle is created here and filled in by the native call, which gets no surface
    // handle.
    auto* result = new geom::Rectangle();
    dz::call(diz_bitmap_data_generate_filter_rect, {sourceRect, filter, result});
    return result;
}

geom::Rectangle* BitmapData::getColorBoundsRect(int32_t mask, int32_t colour, dz::Opt<bool> findColor) {
    auto* result = new geom::Rectangle();
    // findColor defaults to true; the result is again a fresh rectangle filled in by the native
    // call.
    dz::call(diz_bitmap_data_get_color_bounds_rect, {dizHandle, mask, colour, findColor.or_(true), result});
    return result;
}

int32_t BitmapData::getPixel(int32_t x, int32_t y) {
    return dz::toInt(dz::call(diz_bitmap_data_get_pixel, {dizHandle, x, y}));
}

int32_t BitmapData::getPixel32(int32_t x, int32_t y) {
    return dz::toInt(dz::call(diz_bitmap_data_get_pixel32, {dizHandle, x, y}));
}

utils::ByteArray* BitmapData::getPixels(geom::Rectangle* rect) {
    auto* pixels =
        dynamic_cast<utils::ByteArray*>(dz::call(diz_bitmap_data_get_pixels, {dizHandle, rect}).object());
    // Moving the position to the end means a following write on this array appends after the
    // pixels rather than over them.
    if (pixels) pixels->position = pixels->length;
    return pixels;
}

dz::IntArray* BitmapData::getVector(geom::Rectangle* rect) {
    // A 4 by 3 rectangle gives 12 entries. An empty or negative size returns an empty array
    // without a native call; otherwise the array is sized first for the native call to fill.
    int32_t count = pixelCount(geom::requireArgument(rect, "BitmapData.getVector"), 1.0);
    auto* pixels = new dz::IntArray();
    if (count <= 0) return pixels;
    pixels->items.resize(count);
    dz::call(diz_bitmap_data_get_array, {dizHandle, rect, pixels});
    return pixels;
}

// Does nothing, as does unlock: every change already goes straight to the native surface.
void BitmapData::lock() {}

void BitmapData::dizDrawToSurface(dz::Value surface, geom::Matrix* matrix,
                                  geom::ColorTransform* colorTransform, dz::String blendMode,
                                  geom::Rectangle* clipRect, bool smoothing) {
    // This surface is the source; the given surface is the target and comes first.
    dz::call(diz_render_surface_to_surface,
             {surface, dizHandle, matrix, colorTransform, blendMode, clipRect, smoothing});
}

void BitmapData::scroll(int32_t x, int32_t y) {
    dz::call(diz_bitmap_data_scroll, {dizHandle, x, y});
}

void BitmapData::setFlags(int32_t flags) {
    dz::call(diz_bitmap_data_set_flags, {dizHandle, flags});
}

void BitmapData::setPixel(int32_t x, int32_t y, int32_t colour) {
    dz::call(diz_bitmap_data_set_pixel, {dizHandle, x, y, colour});
}

void BitmapData::setPixel32(int32_t x, int32_t y, int32_t colour) {
    dz::call(diz_bitmap_data_set_pixel32, {dizHandle, x, y, colour});
}

void BitmapData::setPixels(geom::Rectangle* rect, utils::ByteArray* pixels) {
    // Four bytes per pixel: a 10 by 2 rectangle needs 80 bytes. checkData is asked for that count,
    // the native call reads from the array's current position, and the position then moves on by
    // the count, so consecutive calls consume consecutive blocks.
    int32_t count = pixelCount(geom::requireArgument(rect, "BitmapData.setPixels"), 4.0);
    utils::ByteArray& bytes = geom::requireArgument(pixels, "BitmapData.setPixels");
    bytes.checkData(count);
    dz::call(diz_bitmap_data_set_bytes, {dizHandle, rect, pixels, bytes.position});
    bytes.position += count;
}

void BitmapData::setVector(geom::Rectangle* rect, dz::IntArray* pixels) {
    int32_t count = pixelCount(geom::requireArgument(rect, "BitmapData.setVector"), 1.0);
    // Too few entries for the rectangle leaves the surface unchanged without any report: a 4 by 4
    // rectangle with 15 entries does nothing.
    if (count > geom::requireArgument(pixels, "BitmapData.setVector").length()) return;
    dz::call(diz_bitmap_data_set_array, {dizHandle, rect, pixels});
}

void BitmapData::unlock(geom::Rectangle*) {}

geom::Rectangle* BitmapData::dizGetRect() {
    // Each call asks the native library for width and height and returns a new rectangle at the
    // origin.
    double width = dizGetWidth();
    return new geom::Rectangle(0, 0, width, dizGetHeight());
}

int32_t BitmapData::dizGetWidth() {
    return dz::toInt(dz::call(diz_bitmap_data_width, {dizHandle}));
}

int32_t BitmapData::dizGetHeight() {
    return dz::toInt(dz::call(diz_bitmap_data_height, {dizHandle}));
}

bool BitmapData::dizGetTransparent() {
    return dz::toBool(dz::call(diz_bitmap_data_get_transparent, {dizHandle}));
}

int32_t BitmapData::createColor(int32_t rgb, dz::Opt<int32_t> alpha) {
    // Alpha defaults to 0xFF and goes into the top byte: rgb 0x00FF00 with alpha 0x80 gives
    // 0x8000FF00, which is negative as an int32.
    return static_cast<int32_t>(static_cast<uint32_t>(rgb) | static_cast<uint32_t>(alpha.or_(0xFF)) << 24);
}

int32_t BitmapData::extractAlpha(int32_t argb) {
    // Shifting as unsigned keeps the sign bit from spreading, so 0xFF000000 gives 255 rather than
    // -1.
    return static_cast<int32_t>(static_cast<uint32_t>(argb) >> 24);
}

int32_t BitmapData::extractColor(int32_t argb) {
    // Keeps the low 24 bits: 0x80123456 gives 0x123456.
    return argb & 0xFFFFFF;
}

BitmapData* BitmapData::load(dz::String path, int32_t format) {
    BitmapData* data = withoutSurface();
    // The surface-less object takes the handle of the loaded image.
    data->dizHandle = dz::call(diz_bitmap_data_load, {path, format});
    return data;
}

BitmapData* BitmapData::loadFromBytes(utils::ByteArray* bytes, utils::ByteArray* rawAlpha) {
    BitmapData* data = withoutSurface();
    data->dizHandle = dz::call(diz_bitmap_data_from_bytes, {bytes, rawAlpha});
    return data;
}

BitmapData* BitmapData::loadFromRawBytes(dz::Bytes* bytes, dz::Bytes* rawAlpha) {
    // Both byte blocks are wrapped as ByteArray first; bytes is checked by requireArgument, while
    // a null rawAlpha stays null.
    utils::ByteArray* wrapped =
        utils::ByteArray::fromBytes(&geom::requireArgument(bytes, "BitmapData.loadFromRawBytes"));
    return loadFromBytes(wrapped, rawAlpha ? utils::ByteArray::fromBytes(rawAlpha) : nullptr);
}

} // namespace diz::display
