// The letters and numbers of the toolbar icons, board pieces and outlines keep a clear margin inside
// their tiles, read from the generated files.
#include "diz/installer/AssetTesting.h"
#include <cmath>

using namespace asset_testing;

namespace {

// How the generator draws a tile: a border `frame` pixels thick from the picture's edge (its inset and
// its stroke), whose inner edge is a rectangle with corners of `innerRadius`. Inside it lies the body:
// one colour in each row (flat, or a gradient from top to bottom), and the glyph on it.
struct Tile {
    std::string_view prefix;
    double frame, innerRadius;
};
constexpr Tile tiles[] = {
    {"assets/images/icons/", 4, 9},
    {"assets/images/objects/", 26, 36},
};
constexpr double margin = 5;      // clear pixels between the glyph's ink and the border, at least
constexpr double edgeBlend = 1.5; // the border's inner edge blends into the body this far
constexpr int inkLevels = 8;      // a body pixel differs from its row by less (a mark by at most 3)

// How far a pixel's centre lies inside the inner edge of the border; negative outside it.
double depth(const Tile& tile, const Pixels& picture, int32_t x, int32_t y) {
    double px = x + 0.5, py = y + 0.5;
    double left = tile.frame, top = tile.frame, right = picture.width - tile.frame,
           bottom = picture.height - tile.frame, r = tile.innerRadius;
    double dx = std::max({left + r - px, px - (right - r), 0.0});
    double dy = std::max({top + r - py, py - (bottom - r), 0.0});
    if (dx > 0 && dy > 0) return r - std::hypot(dx, dy);
    return std::min({px - left, right - px, py - top, bottom - py});
}

struct Ink {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1; // bounding box, inclusive
    double closest = HUGE_VAL;                                          // the least depth of an ink pixel
    std::string fault; // a row whose two ends are not the same body colour
};

Ink inkOf(const Tile& tile, const Pixels& picture) {
    Ink ink;
    for (int32_t y = 0; y < picture.height; ++y) {
        std::vector<int32_t> inside;
        for (int32_t x = 0; x < picture.width; ++x)
            if (depth(tile, picture, x, y) >= edgeBlend) inside.push_back(x);
        if (inside.empty()) continue;
        uint32_t body = picture.at(inside.front(), y);
        if (levelsApart(body, picture.at(inside.back(), y)) > 2 && ink.fault.empty())
            ink.fault = "row " + std::to_string(y) + " has ink at an end";
        for (int32_t x : inside) {
            if (levelsApart(picture.at(x, y), body) <= inkLevels) continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            ink.closest = std::min(ink.closest, depth(tile, picture, x, y));
        }
    }
    return ink;
}

using AssetGlyphs = AssetsFixture;

TEST_F(AssetGlyphs, EveryGlyphKeepsAMarginInsideItsTile) {
    int tilesRead = 0;
    for (const auto& entry : entries()) {
        auto tile = std::find_if(std::begin(tiles), std::end(tiles),
                                 [&](const Tile& t) { return entry.id.starts_with(t.prefix); });
        if (tile == std::end(tiles) || !(entry.id.ends_with("_on.png") || entry.id.ends_with("_off.png")))
            continue;
        ++tilesRead;
        Pixels picture = pixelsOf(entry.id);
        Ink ink = inkOf(*tile, picture);
        EXPECT_EQ(ink.fault, "") << entry.id;
        ASSERT_GE(ink.right, 0) << entry.id << " shows no glyph";
        // The pixel centre of the nearest ink lies at least margin + half a pixel inside the border.
        EXPECT_GE(ink.closest, margin + 0.5) << entry.id << ": ink from (" << ink.left << ", " << ink.top
                                             << ") to (" << ink.right << ", " << ink.bottom << ")";
        EXPECT_GE(ink.left, tile->frame + margin) << entry.id;
        EXPECT_GE(ink.top, tile->frame + margin) << entry.id;
        EXPECT_LT(ink.right, picture.width - tile->frame - margin) << entry.id;
        EXPECT_LT(ink.bottom, picture.height - tile->frame - margin) << entry.id;
    }
    EXPECT_EQ(tilesRead, 292);
}

} // namespace
