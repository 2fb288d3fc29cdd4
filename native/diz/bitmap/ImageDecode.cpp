/*
 * Decodes PNG with libpng and JPEG with libjpeg into straight ARGB pixel arrays. decodeImageFile
 * first reads the header to learn the format and reject oversized files cheaply. It then decodes,
 * checks that the decoded size agrees with the header, and can overlay a separate alpha plane.
 * Each library reads from memory and reports fatal errors through handlers that jump back to the
 * setjmp point in its decoder, where the library state is destroyed and null returned.
 */
#include "bitmap/ImageDecode.h"
#include "bitmap/ImageHeader.h"
#include "bitmap/SurfaceLimits.h"
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>
// The JPEG headers need the standard I/O declarations first.
#include <jerror.h>
#include <jpeglib.h>

// Both libraries report a fatal error by a long jump back into the decoding function. Everything
// with a destructor there is made before the jump point, so the jump skips no destructor.
namespace diz::bitmap {

namespace {

// A cursor over the PNG bytes; `at` never exceeds `length`.
struct PngSource {
    const uint8_t* bytes;
    size_t length;
    size_t at;
};

// A read past the end raises a libpng error, so a truncated file ends in the failure jump rather
// than reading beyond the buffer.
void readPngBytes(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->length - source->at) png_error(png, "data cut short");
    std::memcpy(out, source->bytes + source->at, count);
    source->at += count;
}

// The message is dropped; the jump lands in decodePng's setjmp.
[[noreturn]] void failPng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

// The standard error manager must come first, so the pointer libjpeg holds to it can be cast back
// to the whole struct.
struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool damaged;
};

// Replaces libjpeg's exit-on-error, which must not return.
[[noreturn]] void failJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Warnings that mean the data is missing or corrupt; the others describe files that still decode as
// meant.
void noteJpegWarning(j_common_ptr info, int level) {
    // A negative level marks a warning; non-negative levels are trace messages and are ignored.
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    int code = errors->base.msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE ||
                      code == JWRN_MUST_RESYNC))
        errors->damaged = true;
}

// Keeps libjpeg from printing its messages.
void silent(j_common_ptr) {}

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

} // namespace

std::optional<DecodedImage> decodePng(const uint8_t* bytes, size_t length) {
    if (!bytes) return std::nullopt;
    PngSource source{bytes, length, 0};
    DecodedImage image;
    std::vector<png_bytep> rows;
    std::vector<uint8_t> rgba;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    // Non-zero when a later libpng call jumps back after a fatal error.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Checked before any pixel memory is allocated; the error leads to the jump above.
    if (!acceptableSize(width, height)) png_error(png, "size beyond the surface limits");
    // These transforms bring every PNG kind (palette, grey, 16-bit, with or without alpha,
    // interlaced) to 8-bit RGBA, which the row-size check below confirms.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected row layout");
    // Four bytes per pixel: 100 by 50 needs 20000 bytes.
    rgba.resize(size_t(width) * height * 4);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = rgba.data() + size_t(y) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    image.width = static_cast<int32_t>(width);
    image.height = static_cast<int32_t>(height);
    // PNG results count as transparent even when every pixel is opaque.
    image.transparent = true;
    image.pixels.resize(size_t(width) * height);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // Bytes arrive as R, G, B, A and are packed as 0xAARRGGBB.
        image.pixels[i] = argb(p[3], p[0], p[1], p[2]);
    }
    return image;
}

std::optional<DecodedImage> decodeJpeg(const uint8_t* bytes, size_t length) {
    // Empty input is refused before libjpeg sees it.
    if (!bytes || length == 0) return std::nullopt;
    DecodedImage image;
    std::vector<uint8_t> row;
    jpeg_decompress_struct info;
    JpegErrors errors;
    // The error manager must be in place before the decompress object is created.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failJpeg;
    errors.base.emit_message = noteJpegWarning;
    errors.base.output_message = silent;
    errors.damaged = false;
    jpeg_create_decompress(&info);
    // Set after creation, so destroying on a jump is always valid.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    // ERREXIT goes through failJpeg to the jump above.
    if (!acceptableSize(info.image_width, info.image_height)) ERREXIT(&info, JERR_IMAGE_TOO_BIG);
    // YCCK is asked for as CMYK so every four-channel file arrives as CMYK. Other files come out
    // as RGB, greys included.
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    image.width = static_cast<int32_t>(info.output_width);
    image.height = static_cast<int32_t>(info.output_height);
    image.pixels.resize(size_t(image.width) * image.height);
    row.resize(size_t(image.width) * info.output_components);
    while (info.output_scanline < info.output_height) {
        uint32_t* out = &image.pixels[size_t(info.output_scanline) * image.width];
        JSAMPROW rows[] = {row.data()};
        // Advances output_scanline, which was read above to pick the target row.
        jpeg_read_scanlines(&info, rows, 1);
        for (int32_t x = 0; x < image.width; ++x) {
            const uint8_t* p = &row[size_t(x) * info.output_components];
            // Stored CMYK is inverted (as the usual writers store it), so each colour is ink times key.
            out[x] = cmyk ? argb(0xFF, p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255)
                          : argb(0xFF, p[0], p[1], p[2]);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Checked after finishing, because finishing can raise the damage warnings too.
    if (errors.damaged) return std::nullopt;
    return image;
}

std::optional<DecodedImage> decodeImageFile(const uint8_t* bytes, size_t length, const uint8_t* alpha,
                                            size_t alphaLength) {
    auto header = readImageHeader(bytes, length);
    // The header alone rejects unknown formats and oversized pictures before any decoding.
    if (!header || !acceptableSize(header->width, header->height)) return std::nullopt;
    // Any recognised format that is not PNG is JPEG.
    auto image = header->format == ImageFormat::Png ? decodePng(bytes, length) : decodeJpeg(bytes, length);
    if (!image || image->width != header->width || image->height != header->height) return std::nullopt;
    // A 4 by 3 picture needs at least 12 alpha bytes; a shorter plane is ignored and the picture
    // keeps its own alpha.
    if (alpha && alphaLength >= image->pixels.size()) {
        for (size_t i = 0; i < image->pixels.size(); ++i)
            image->pixels[i] = (image->pixels[i] & 0xFFFFFF) | uint32_t(alpha[i]) << 24;
        image->transparent = true;
    }
    return image;
}

} // namespace diz::bitmap
