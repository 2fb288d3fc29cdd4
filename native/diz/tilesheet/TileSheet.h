#pragma once
// A tile sheet: rectangles cut from one bitmap surface, each with the point of the tile that is placed
// at a tile's position when drawn. Drawings that use a sheet share it, so it lives while any of them or
// the program's handle does.
#include "bitmap/Surface.h"
#include "dizrt/native.h"
#include "nodes/Box.h"
#include <memory>
#include <vector>

namespace diz::tilesheet {

struct Tile {
    nodes::Rect rect;
    nodes::Point centre; // relative to the tile's top-left corner
};

class TileSheet {
public:
    explicit TileSheet(bitmap::Surface* surface);
    ~TileSheet();
    TileSheet(const TileSheet&) = delete;
    TileSheet& operator=(const TileSheet&) = delete;

    // Null when the sheet was made from an image without a surface.
    bitmap::Surface* surface() const { return surface_; }
    const std::vector<Tile>& tiles() const { return tiles_; }
    void addTile(const Tile& tile) { tiles_.push_back(tile); }

private:
    bitmap::Surface* surface_;
    std::vector<Tile> tiles_;
};

dz_value makeTileSheetHandle(std::shared_ptr<TileSheet> sheet);
// The sheet a handle names, or null for null or a handle of another kind.
std::shared_ptr<TileSheet> tileSheetFrom(dz_value handle);

} // namespace diz::tilesheet
