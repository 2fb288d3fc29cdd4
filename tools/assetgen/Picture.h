#pragma once
// A drawn picture, kept as pixels until every picture is drawn: the identifying marks are chosen against
// all of them before any picture is written.
#include "Canvas.h"
#include <string>
#include <vector>

namespace assetgen {

struct Picture {
    std::string id;
    int width = 0, height = 0;
    // 0xAARRGGBB premultiplied, as Cairo keeps them; an opaque pixel is its plain colour.
    std::vector<Colour> pixels;
    // False for a JPEG, which is written at once and kept, as it decodes, only to be compared with.
    bool png = true;

    Colour at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    Colour& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

} // namespace assetgen
