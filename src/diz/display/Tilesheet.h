#pragma once
#include "dizrt/Array.h"
#include "dizrt/Members.h"

namespace diz::geom {
class Point;
class Rectangle;
} // namespace diz::geom

namespace diz::display {

class BitmapData;
class Graphics;

// Tile rectangles cut from one bitmap, drawn many at a time through Graphics.drawTiles. The native
// library keeps the tiles, numbered in the order they are added; the sheet keeps its image alive.
class Tilesheet : public dz::Object {
    DZ_CLASS(Tilesheet)
public:
    explicit Tilesheet(dz::EmptyTag e) : Object(e) {}
    explicit Tilesheet(BitmapData* image);

    virtual void addTileRect(geom::Rectangle* rect, geom::Point* centerPoint = nullptr);
    virtual void drawTiles(Graphics* graphics, dz::FloatArray* tileData, bool smooth = false,
                           int32_t flags = 0);

    static void boot();

    BitmapData* dizBitmap;
    dz::Value dizHandle;

    static inline int32_t TILE_SCALE;
    static inline int32_t TILE_ROTATION;
    static inline int32_t TILE_RGB;
    static inline int32_t TILE_ALPHA;
    static inline dz::Value diz_tilesheet_create;
    static inline dz::Value diz_tilesheet_add_rect;
};

} // namespace diz::display
