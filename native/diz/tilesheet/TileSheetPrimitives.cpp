// Tile-sheet primitives: a sheet over a surface, and its tiles in the order they are added.
#include "core/Primitives.h"
#include "display/ValueObjects.h"
#include "tilesheet/TileSheet.h"

namespace {

using diz::tilesheet::TileSheet;

dz_value create(dz_value surfaceHandle) {
    return diz::tilesheet::makeTileSheetHandle(
        std::make_shared<TileSheet>(diz::bitmap::surfaceFrom(surfaceHandle)));
}

dz_value addRect(dz_value handle, dz_value rect, dz_value centre) {
    auto sheet = diz::tilesheet::tileSheetFrom(handle);
    auto r = diz::display::readRect(rect);
    if (!sheet || !r) return dz_null();
    diz::nodes::Point point = dz_is_null(centre) ? diz::nodes::Point{} : diz::display::readPoint(centre);
    sheet->addTile({*r, point});
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(tilesheet, prim<&create>("diz_tilesheet_create"),
                    prim<&addRect>("diz_tilesheet_add_rect"))
