/*
 * Encodes a stage's frame as PNG bytes in memory and hands them to the harness output-file writer.
 * It also reads single pixels out of the frame, undoing premultiplied alpha.
 */
#include "harness/Screenshot.h"
#include "harness/HarnessMessages.h"
#include "harness/OutputFile.h"

namespace diz::harness {

namespace {

// Collects cairo's PNG chunks in the string, so the file is written whole or not at all.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

bool writeScreenshot(nodes::StageNode& stage, const std::string& path) {
    std::string png;
    cairo_status_t status = cairo_surface_write_to_png_stream(stage.frame(), &appendBytes, &png);
    if (status == CAIRO_STATUS_SUCCESS) return writeOutputFile(path, png);
    reportUnwritableFile(path, cairo_status_to_string(status));
    return false;
}

uint32_t framePixel(nodes::StageNode& stage, int32_t x, int32_t y) {
    cairo_surface_t* frame = stage.frame();
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(frame) ||
        y >= cairo_image_surface_get_height(frame))
        return 0;
    // Pending drawing is flushed first, so the raw data is current.
    cairo_surface_flush(frame);
    const unsigned char* row =
        cairo_image_surface_get_data(frame) + y * cairo_image_surface_get_stride(frame);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    // Dividing by alpha undoes premultiplication with rounding to nearest: alpha 128 and a stored
    // 64 give (16320 + 64) / 128 = 128. Alpha 0 has already returned 0, so there is no division by
    // zero.
    auto straight = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
    return a << 24 | straight((p >> 16) & 0xFF) << 16 | straight((p >> 8) & 0xFF) << 8 | straight(p & 0xFF);
}

} // namespace diz::harness
