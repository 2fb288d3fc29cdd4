/*
 * Wraps a native tile sheet. Construction requires a bitmap and creates the native sheet from that
 * bitmap's handle. Rectangles are added through the sheet's handle, and drawing is handed to the
 * given Graphics, which receives the sheet itself. boot sets the tile flag bits and loads both
 * primitives, so it must run before any sheet is built.
 */
#include "diz/display/Tilesheet.h"
#include "diz/Loader.h"
#include "diz/display/BitmapData.h"
#include "diz/display/Graphics.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "diz/geom/RequireArgument.h"

namespace diz::display {

DZ_MEMBERS(Tilesheet){
    DZ_FIELD(Tilesheet, dizBitmap),
    DZ_FIELD(Tilesheet, dizHandle),
    DZ_METHOD(Tilesheet, addTileRect),
    DZ_METHOD(Tilesheet, drawTiles),
    DZ_STATIC(Tilesheet, TILE_SCALE),
    DZ_STATIC(Tilesheet, TILE_ROTATION),
    DZ_STATIC(Tilesheet, TILE_RGB),
    DZ_STATIC(Tilesheet, TILE_ALPHA),
    DZ_STATIC(Tilesheet, diz_tilesheet_create),
    DZ_STATIC(Tilesheet, diz_tilesheet_add_rect),
};
DZ_DEFINE_CLASS(Tilesheet, "diz.display.Tilesheet", nullptr, &Tilesheet::boot, BitmapData*);

void Tilesheet::boot() {
    // Distinct powers of two, so these combine with OR into drawTiles' flags.
    TILE_SCALE = 1;
    TILE_ROTATION = 2;
    TILE_RGB = 4;
    TILE_ALPHA = 8;
    // The second argument is the primitive's argument count, matching the calls below: one for
    // create and three for add_rect.
    diz_tilesheet_create = Loader::load("diz_tilesheet_create", 1);
    diz_tilesheet_add_rect = Loader::load("diz_tilesheet_add_rect", 3);
}

// requireArgument rejects a null image before its handle is read.
Tilesheet::Tilesheet(BitmapData* image) : dizBitmap(&geom::requireArgument(image, "Tilesheet")), dizHandle() {
    dizHandle = dz::call(diz_tilesheet_create, {image->dizHandle});
}

void Tilesheet::addTileRect(geom::Rectangle* rect, geom::Point* centerPoint) {
    // A null center point is passed on as it is.
    dz::call(diz_tilesheet_add_rect, {dizHandle, rect, centerPoint});
}

void Tilesheet::drawTiles(Graphics* graphics, dz::FloatArray* tileData, bool smooth, int32_t flags) {
    // A null graphics is rejected before drawing.
    geom::requireArgument(graphics, "Tilesheet.drawTiles").drawTiles(this, tileData, smooth, flags);
}

} // namespace diz::display
