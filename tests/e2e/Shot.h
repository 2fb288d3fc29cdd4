#pragma once
// A screenshot read back as pixels, and the marker pixels that identify each generated picture.
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

class Shot {
public:
    // An empty shot when the file cannot be read as a PNG.
    explicit Shot(const std::string& path);
    bool empty() const { return pixels_.empty(); }
    // 0xAARRGGBB; 0 outside the picture.
    uint32_t at(double x, double y) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

struct Mark {
    int x = 0, y = 0; // within the picture
    uint32_t argb = 0;
};

// The marker of a picture by asset id, from the generator's list beside the program.
Mark markOf(const std::string& image);

} // namespace e2e
