/*
 * Turns image file bytes into a new surface and a surface back into PNG or JPEG bytes. Decoding
 * goes through decodeImageFile, then each straight ARGB pixel is converted into the surface's
 * stored form. PNG is written by cairo straight from the surface. JPEG first copies straight
 * pixels into an SDL surface and saves it with SDL_image into a growing byte vector.
 */
#include "bitmap/ImageCodec.h"
#include "bitmap/ImageDecode.h"
#include "bitmap/Pixels.h"
#include "bitmap/SurfaceFactory.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <memory>

namespace diz::bitmap {

namespace {

// Lets unique_ptr free SDL surfaces on every return path.
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Assumes the decoded image has the surface's size, which decodeImage guarantees by making the
// surface from it.
void storePixels(const DecodedImage& from, Surface& to) {
    beginPixelAccess(to);
    for (int32_t y = 0; y < to.height(); ++y) {
        const uint32_t* source = &from.pixels[size_t(y) * from.width];
        uint32_t* target = pixelRow(to, y);
        for (int32_t x = 0; x < to.width(); ++x)
            target[x] = storedPixel(to, source[x]);
    }
    endPixelWrite(to);
}

// An SDL stream that appends everything written to a byte vector.
SDL_RWops* vectorWriter(std::vector<uint8_t>& out) {
    // Seeking ignores its target and reports the end, so the stream can only append. Reads yield
    // nothing.
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return static_cast<std::vector<uint8_t>*>(s->hidden.unknown.data1)->size();
    };
    stream->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 {
        return static_cast<std::vector<uint8_t>*>(s->hidden.unknown.data1)->size();
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<const uint8_t*>(data);
        auto* target = static_cast<std::vector<uint8_t>*>(s->hidden.unknown.data1);
        target->insert(target->end(), bytes, bytes + size * count);
        // Every item is reported written, since the vector grows to take it.
        return count;
    };
    // IMG_SaveJPG_RW is called asking it to close the stream, which frees it here.
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

// Cairo hands the PNG over in pieces that are appended as they come; on failure the partial output
// is discarded.
std::vector<uint8_t> encodePng(const Surface& surface) {
    std::vector<uint8_t> out;
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* target = static_cast<std::vector<uint8_t>*>(closure);
        target->insert(target->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.image(), append, &out) != CAIRO_STATUS_SUCCESS) out.clear();
    return out;
}

// The JPEG encoder wants straight colour, so each pixel goes through readPixel rather than being
// copied raw.
std::vector<uint8_t> encodeJpeg(const Surface& surface, double quality) {
    SdlSurface straight(
        SDL_CreateRGBSurfaceWithFormat(0, surface.width(), surface.height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!straight) return {};
    for (int32_t y = 0; y < surface.height(); ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(straight->pixels) + y * straight->pitch);
        for (int32_t x = 0; x < surface.width(); ++x)
            row[x] = readPixel(surface, x, y);
    }
    // Quality 0.75 becomes level 75. 0 clamps to 1 and 1.5 to 100, while NaN or infinity falls
    // back to 90.
    int level =
        std::isfinite(quality) ? static_cast<int>(std::clamp(std::lround(quality * 100), 1L, 100L)) : 90;
    std::vector<uint8_t> out;
    SDL_RWops* stream = vectorWriter(out);
    if (!stream || IMG_SaveJPG_RW(straight.get(), stream, 1, level) != 0) out.clear();
    return out;
}

} // namespace

Surface* decodeImage(const uint8_t* bytes, size_t length, const uint8_t* alpha, size_t alphaLength) {
    auto image = decodeImageFile(bytes, length, alpha, alphaLength);
    // Returns null when decoding fails, and also when the surface cannot be made.
    if (!image) return nullptr;
    Surface* surface = createSurface(image->width, image->height, image->transparent);
    if (surface) storePixels(*image, *surface);
    return surface;
}

std::vector<uint8_t> encodeImage(const Surface& surface, std::string_view format, double quality) {
    // Pending cairo drawing must reach pixel memory before either encoder reads it.
    cairo_surface_flush(surface.image());
    if (format == "png") return encodePng(surface);
    if (format == "jpg") return encodeJpeg(surface, quality);
    return {};
}

} // namespace diz::bitmap
