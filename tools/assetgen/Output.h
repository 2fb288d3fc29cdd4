#pragma once
// Writes the asset files under one folder, each at its id's path, and remembers which were written.
#include "Canvas.h"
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
    // Adds the file's mark, if it has one, then writes the picture as PNG.
    void png(Canvas& canvas, std::string_view id);
    // Baseline JPEG of an opaque picture.
    void jpeg(const Canvas& canvas, std::string_view id, int quality);
    // 16-bit PCM mono at sampleRate.
    void wav(const std::vector<int16_t>& samples, std::string_view id);
    void text(const std::string& contents, std::string_view name);
    std::set<std::string> written() const;

private:
    void made(std::string_view id);

    std::string folder_;
    mutable std::mutex lock_;
    std::set<std::string> written_;
};

} // namespace assetgen
