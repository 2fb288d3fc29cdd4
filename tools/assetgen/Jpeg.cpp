/*
 * Turns a canvas into baseline JPEG bytes in memory, and decodes JPEG bytes back into a Picture,
 * both through libjpeg. Encoding reads each Cairo ARGB32 row, drops the alpha byte and writes RGB
 * scanlines one at a time. Decoding asks for RGB output and packs each pixel as an opaque
 * 0xAARRGGBB colour. Errors go through the library's standard error handler.
 */
#include "Jpeg.h"
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace assetgen {

std::vector<uint8_t> encodeJpeg(const Canvas& canvas, int quality) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the output buffer and sets `buffer` and `size` when compression
    // finishes; the bytes are copied out and the buffer is freed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = canvas.width();
    info.image_height = canvas.height();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on `in_color_space`, so it is set first. TRUE forces baseline
    // quantisation tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // The flush makes any pending drawing visible in the surface memory before it is read
    // directly.
    cairo_surface_flush(canvas.surface());
    const unsigned char* pixels = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    std::vector<JSAMPLE> row(canvas.width() * 3);
    while (info.next_scanline < info.image_height) {
        // Rows are addressed by the stride, which may be larger than width * 4. Alpha is dropped,
        // so any premultiplied colour is written as it is.
        auto* source = reinterpret_cast<const uint32_t*>(pixels + info.next_scanline * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            row[x * 3] = (source[x] >> 16) & 0xFF;
            row[x * 3 + 1] = (source[x] >> 8) & 0xFF;
            row[x * 3 + 2] = source[x] & 0xFF;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

Picture decodeJpeg(const std::vector<uint8_t>& bytes, std::string id) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The output colour space must be set after the header is read and before decompression
    // starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    Picture picture{
        std::move(id), static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}, false};
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    std::vector<JSAMPLE> row(picture.width * 3);
    while (info.output_scanline < info.output_height) {
        // The row index is read before `jpeg_read_scanlines` advances `output_scanline`.
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) =
                0xFF000000u | Colour(row[x * 3]) << 16 | Colour(row[x * 3 + 1]) << 8 | row[x * 3 + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

} // namespace assetgen
