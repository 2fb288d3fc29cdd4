#include "Output.h"
#include "Marks.h"
#include <cstdio>
#include <filesystem>
#include <jpeglib.h>
#include <stdexcept>

namespace assetgen {

namespace {

void requireFolder(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
}

struct File {
    explicit File(const std::string& path) : handle(std::fopen(path.c_str(), "wb")) {
        if (!handle) throw std::runtime_error("cannot write " + path);
    }
    ~File() {
        if (handle) std::fclose(handle);
    }
    void close(const std::string& path) {
        bool failed = std::ferror(handle) != 0;
        failed |= std::fclose(handle) != 0;
        handle = nullptr;
        if (failed) throw std::runtime_error("cannot write " + path);
    }
    FILE* handle;
};

void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

std::string Output::pathOf(std::string_view id) const {
    return folder_ + "/" + std::string(id);
}

void Output::png(Canvas& canvas, std::string_view id) {
    if (const Mark* mark = markFor(id)) {
        cairo_save(canvas.cr());
        cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(canvas.cr(), mark->x, mark->y, 2, 2);
        canvas.setColour(mark->colour);
        cairo_fill(canvas.cr());
        cairo_restore(canvas.cr());
    }
    std::string path = pathOf(id);
    requireFolder(path);
    cairo_surface_flush(canvas.surface());
    // Cairo keeps premultiplied pixels, so a clear pixel is written as 0x00000000, never as a
    // transparent colour.
    if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
    made(id);
}

void Output::jpeg(const Canvas& canvas, std::string_view id, int quality) {
    std::string path = pathOf(id);
    requireFolder(path);
    File file(path);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.handle);
    info.image_width = canvas.width();
    info.image_height = canvas.height();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    cairo_surface_flush(canvas.surface());
    const unsigned char* pixels = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    std::vector<JSAMPLE> row(canvas.width() * 3);
    while (info.next_scanline < info.image_height) {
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
    file.close(path);
    made(id);
}

void Output::wav(const std::vector<int16_t>& samples, std::string_view id) {
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> bytes;
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    putLe(bytes, 36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(bytes, 16, 4);
    putLe(bytes, 1, 2); // PCM
    putLe(bytes, 1, 2); // mono
    putLe(bytes, sampleRate, 4);
    putLe(bytes, sampleRate * 2, 4);
    putLe(bytes, 2, 2);
    putLe(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    putLe(bytes, dataBytes, 4);
    for (int16_t sample : samples)
        putLe(bytes, static_cast<uint16_t>(sample), 2);
    std::string path = pathOf(id);
    requireFolder(path);
    File file(path);
    std::fwrite(bytes.data(), 1, bytes.size(), file.handle);
    file.close(path);
    made(id);
}

void Output::text(const std::string& contents, std::string_view name) {
    std::string path = pathOf(name);
    requireFolder(path);
    File file(path);
    std::fwrite(contents.data(), 1, contents.size(), file.handle);
    file.close(path);
}

std::set<std::string> Output::written() const {
    std::lock_guard guard(lock_);
    return written_;
}

void Output::made(std::string_view id) {
    std::lock_guard guard(lock_);
    written_.insert(std::string(id));
}

} // namespace assetgen
