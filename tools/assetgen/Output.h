#pragma once
// Writes the asset files under one folder, each at its id's path, and remembers which were written.
#include "Picture.h"
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

constexpr int sampleRate = 22050;

class Output {
public:
    explicit Output(std::string folder) : folder_(std::move(folder)) {}

    std::string pathOf(std::string_view id) const;
    // Keeps the picture, to be marked and written as PNG by finish().
    void png(Canvas& canvas, std::string_view id);
    // Writes a baseline JPEG of an opaque picture at once; keeps its pixels for choosing the marks.
    void jpeg(const Canvas& canvas, std::string_view id, int quality);
    // 16-bit PCM mono at sampleRate.
    void wav(const std::vector<int16_t>& samples, std::string_view id);
    void text(const std::string& contents, std::string_view name);
    // Chooses the marks against every picture kept, writes the PNG files with their marks and the
    // table of marks.
    void finish();
    std::set<std::string> written() const;

private:
    void writePng(Picture& picture);
    void writeFile(const std::vector<uint8_t>& bytes, std::string_view id);
    void made(std::string_view id);

    std::string folder_;
    mutable std::mutex lock_;
    std::set<std::string> written_;
    std::vector<Picture> pictures_;
};

} // namespace assetgen
