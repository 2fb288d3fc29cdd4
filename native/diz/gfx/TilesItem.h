#pragma once
#include "gfx/DrawItem.h"
#include "tilesheet/TileSheet.h"
#include <memory>
#include <vector>

namespace diz::gfx {

// Flag bits of a tile batch: which values follow x, y and the tile number in each tile's record.
enum TileFlags : int32_t {
    TileScale = 1,    // one scale factor
    TileRotation = 2, // one angle, in radians
    TileRgb = 4,      // red, green and blue multipliers, 0 to 1
    TileAlpha = 8,    // one alpha, 0 to 1
    TileSmooth = 0x1000,
};

// Tiles of a sheet, each placed with its centre point at (x, y), then scaled and rotated about it.
// Records with a tile number the sheet does not have, and a trailing partial record, are skipped.
class TilesItem final : public DrawItem {
public:
    TilesItem(std::shared_ptr<tilesheet::TileSheet> sheet, std::vector<double> data, int32_t flags);
    void draw(cairo_t* cr, const nodes::RenderState& state) const override;
    void trace(cairo_t* cr) const override;
    uint64_t pixelSourceVersion() const override;

private:
    struct Placed {
        const tilesheet::Tile* tile;
        double x, y, scale, rotation, red, green, blue, alpha;
    };
    template <class Visit> void forEachTile(Visit visit) const;
    void placeTile(cairo_t* cr, const Placed& p) const;

    std::shared_ptr<tilesheet::TileSheet> sheet_;
    std::vector<double> data_;
    int32_t flags_;
};

} // namespace diz::gfx
