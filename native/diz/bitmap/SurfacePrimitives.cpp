// Bitmap-data primitives that make, load, copy, describe and encode whole surfaces.
#include "bitmap/Blit.h"
#include "bitmap/ImageCodec.h"
#include "bitmap/Pixels.h"
#include "bitmap/SurfaceFactory.h"
#include "bridge/ByteArrayBridge.h"
#include "core/AssetPath.h"
#include "core/Primitives.h"
#include "core/RegularFile.h"
#include "core/Values.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using diz::bitmap::Surface;
using diz::bitmap::surfaceFrom;
namespace bitmap = diz::bitmap;

constexpr int32_t transparentFlag = 1;
// Files larger than the largest surface could possibly need are not read at all.
constexpr size_t maxImageFileBytes = 512 << 20;

dz_value create(dz_value width, dz_value height, dz_value flags, dz_value rgb, dz_value alpha) {
    Surface* surface =
        bitmap::createSurface(dz_to_int(width), dz_to_int(height), dz_to_int(flags) & transparentFlag);
    if (!surface) return dz_null();
    bitmap::fillArea(*surface, bitmap::wholeSurface(*surface),
                     uint32_t(dz_to_int(alpha) & 0xFF) << 24 | (uint32_t(dz_to_int(rgb)) & 0xFFFFFF));
    return bitmap::makeSurfaceHandle(surface);
}

// Relative paths are found against the program's folder, so the program runs the same from any working
// directory; the surface remembers the path as the program gave it. The pixel format codes ask for
// 16-bit storage on devices that have it; surfaces here are always 32-bit, so every code loads the same.
dz_value load(dz_value path, dz_value) {
    std::string given = diz::native::text(path);
    auto bytes = diz::core::readRegularFile(diz::core::resolveAssetPath(given), maxImageFileBytes);
    Surface* surface = bytes ? bitmap::decodeImage(bytes->data(), bytes->size()) : nullptr;
    if (surface) surface->setSourcePath(given);
    return bitmap::makeSurfaceHandle(surface);
}

// A byte array's bytes: in place for the runtime's byte buffers, through the bridge otherwise.
const uint8_t* bytesOf(dz_value array, size_t& length) {
    int32_t count = 0;
    if (const uint8_t* data = dz_bytes_data(array, &count)) {
        length = static_cast<size_t>(std::max(count, 0));
        return data;
    }
    if (dz_is_null(array)) return nullptr;
    length = static_cast<size_t>(std::max(diz::native::byteArrayLength(array), 0));
    return diz::native::byteArrayData(array);
}

dz_value fromBytes(dz_value bytes, dz_value alpha) {
    size_t length = 0, alphaLength = 0;
    const uint8_t* data = bytesOf(bytes, length);
    const uint8_t* alphaData = bytesOf(alpha, alphaLength);
    return bitmap::makeSurfaceHandle(bitmap::decodeImage(data, length, alphaData, alphaLength));
}

dz_value clone(dz_value handle) {
    const Surface* source = surfaceFrom(handle);
    if (!source) return dz_null();
    Surface* copy = bitmap::createSurface(source->width(), source->height(), source->transparent());
    if (!copy) return dz_null();
    bitmap::beginPixelAccess(*source);
    for (int32_t y = 0; y < source->height(); ++y)
        std::memcpy(bitmap::pixelRow(*copy, y), bitmap::pixelRow(*source, y),
                    source->width() * sizeof(uint32_t));
    bitmap::endPixelWrite(*copy);
    return bitmap::makeSurfaceHandle(copy);
}

dz_value width(dz_value handle) {
    const Surface* surface = surfaceFrom(handle);
    return surface ? dz_int(surface->width()) : dz_null();
}

dz_value height(dz_value handle) {
    const Surface* surface = surfaceFrom(handle);
    return surface ? dz_int(surface->height()) : dz_null();
}

dz_value getTransparent(dz_value handle) {
    const Surface* surface = surfaceFrom(handle);
    return surface ? dz_bool(surface->transparent()) : dz_null();
}

dz_value encode(dz_value handle, dz_value format, dz_value quality) {
    const Surface* surface = surfaceFrom(handle);
    if (!surface) return dz_null();
    std::vector<uint8_t> file = bitmap::encodeImage(*surface, diz::native::text(format),
                                                    dz_is_null(quality) ? 0.9 : dz_to_float(quality));
    if (file.empty()) return dz_null();
    dz_value array = diz::native::makeByteArray(static_cast<int32_t>(file.size()));
    if (uint8_t* target = diz::native::byteArrayData(array)) std::memcpy(target, file.data(), file.size());
    return array;
}

// Surfaces live in memory that Cairo draws from directly; there is no separate hardware copy to make,
// drop or flag, so these three accept their call and change nothing.
dz_value keepSurface(dz_value) {
    return dz_null();
}
dz_value setFlags(dz_value, dz_value) {
    return dz_null();
}

// A one-line description on standard error, for looking at a surface while debugging.
dz_value dumpBits(dz_value handle) {
    if (const Surface* s = surfaceFrom(handle))
        std::fprintf(stderr, "surface %dx%d %s\n", s->width(), s->height(),
                     s->transparent() ? "ARGB" : "RGB");
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(bitmapSurface, prim<&create>("diz_bitmap_data_create"),
                    prim<&load>("diz_bitmap_data_load"), prim<&fromBytes>("diz_bitmap_data_from_bytes"),
                    prim<&clone>("diz_bitmap_data_clone"), prim<&width>("diz_bitmap_data_width"),
                    prim<&height>("diz_bitmap_data_height"),
                    prim<&getTransparent>("diz_bitmap_data_get_transparent"),
                    prim<&setFlags>("diz_bitmap_data_set_flags"), prim<&encode>("diz_bitmap_data_encode"),
                    prim<&keepSurface>("diz_bitmap_data_create_hardware_surface"),
                    prim<&keepSurface>("diz_bitmap_data_destroy_hardware_surface"),
                    prim<&dumpBits>("diz_bitmap_data_dump_bits"))
