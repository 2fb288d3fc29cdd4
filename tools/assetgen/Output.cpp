/*
 * Collects drawn pictures and writes asset files under one folder. PNG pictures are copied out of
 * their canvas by png() and kept in memory. finish() then chooses the marks against every kept
 * picture, paints each block and writes the PNGs, while JPEG and WAV bytes go to disk at once.
 * finish() must follow the last png() or jpeg() call, because marks are chosen only against
 * pictures already kept.
 */
#include "Output.h"
#include "Jpeg.h"
#include "Marks.h"
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace assetgen {

namespace {

void requireFolder(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
}

// Owns one open stream. The destructor closes it when an exception leaves before close(), and
// close() clears the handle so it is never closed twice.
struct File {
    explicit File(const std::string& path) : handle(std::fopen(path.c_str(), "wb")) {
        if (!handle) throw std::runtime_error("cannot write " + path);
    }
    ~File() {
        if (handle) std::fclose(handle);
    }
    void close(const std::string& path) {
        // A failed fwrite sets the stream's error flag, which is read here. A failure of fclose
        // itself, while flushing buffered bytes, is added, so either one makes the write throw.
        bool failed = std::ferror(handle) != 0;
        failed |= std::fclose(handle) != 0;
        handle = nullptr;
        if (failed) throw std::runtime_error("cannot write " + path);
    }
    FILE* handle;
};

void save(const std::string& path, const void* data, size_t size) {
    requireFolder(path);
    File file(path);
    std::fwrite(data, 1, size, file.handle);
    file.close(path);
}

// Writes the low byte first: 0x12345678 with 4 bytes appends 78 56 34 12, and with 2 bytes only 78
// 56.
void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

std::string Output::pathOf(std::string_view id) const {
    return folder_ + "/" + std::string(id);
}

void Output::png(Canvas& canvas, std::string_view id) {
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    Picture picture{std::string(id), canvas.width(), canvas.height(), {}, true};
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        // Each row begins at its stride offset and only width pixels are copied, so padding Cairo
        // keeps past a row is dropped and the kept pixels are tightly packed.
        auto* row = reinterpret_cast<const Colour*>(data + static_cast<size_t>(y) * stride);
        picture.pixels.insert(picture.pixels.end(), row, row + picture.width);
    }
    pictures_.push_back(std::move(picture));
}

void Output::jpeg(const Canvas& canvas, std::string_view id, int quality) {
    std::vector<uint8_t> bytes = encodeJpeg(canvas, quality);
    writeFile(bytes, id);
    // The kept pixels are the decoded ones, so marks are chosen against what the JPEG holds after
    // lossy coding.
    pictures_.push_back(decodeJpeg(bytes, std::string(id)));
}

void Output::finish() {
    std::vector<Mark> marks = chooseMarks(pictures_);
    for (const Mark& mark : marks) {
        auto picture = std::find_if(pictures_.begin(), pictures_.end(),
                                    [&](const Picture& p) { return p.id == mark.id; });
        for (int y = mark.y; y < mark.y + 2; ++y)
            for (int x = mark.x; x < mark.x + 2; ++x)
                picture->at(x, y) = mark.colour;
    }
    for (Picture& picture : pictures_)
        if (picture.png) writePng(picture);
    // text() does not record its file as made, so marks.json is not in written() and checkComplete
    // does not look for it among the listed ids.
    text(marksJson(marks), "assets/marks.json");
}

void Output::writePng(Picture& picture) {
    std::string path = pathOf(picture.id);
    requireFolder(path);
    // The stride is width times 4 because png() stored the rows without padding.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
        picture.height, picture.width * 4);
    // Cairo keeps premultiplied pixels, so a clear pixel is written as 0x00000000, never as a
    // transparent colour.
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
    made(picture.id);
}

void Output::writeFile(const std::vector<uint8_t>& bytes, std::string_view id) {
    save(pathOf(id), bytes.data(), bytes.size());
    made(id);
}

void Output::wav(const std::vector<int16_t>& samples, std::string_view id) {
    // The RIFF size counts everything after the first 8 bytes, 36 + dataBytes. For example, 22050
    // samples give dataBytes 44100, a RIFF size of 44136, a byte rate of 44100 and a block align
    // of 2.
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
    writeFile(bytes, id);
}

void Output::text(const std::string& contents, std::string_view name) {
    save(pathOf(name), contents.data(), contents.size());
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
