// Tile sheets and drawing data: what they send, and tiles drawn through the real native library.
#include "diz/display/Tilesheet.h"
#include "diz/display/BitmapData.h"
#include "diz/display/Graphics.h"
#include "diz/display/IGraphicsData.h"
#include "diz/display/Shape.h"
#include "diz/display/drawing/DrawingTesting.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"

using namespace drawing_testing;
using diz::display::BitmapData;
using diz::display::Graphics;
using diz::display::Tilesheet;

namespace {

TEST(Tilesheet, SendsItsImageHandleAndItsTilesInOrder) {
    auto* empty = new BitmapData(0, 0);
    {
        // This recorder makes the create call answer 5, which becomes the sheet's handle.
        Recorder create(Tilesheet::diz_tilesheet_create, dz::Value(5));
        auto* sheet = new Tilesheet(empty);
        EXPECT_EQ(sheet->dizBitmap, empty);
        EXPECT_TRUE(create.arg(0).isNull()) << "an image without a surface sends null";
        EXPECT_EQ(dz::toInt(sheet->dizHandle), 5);
        Recorder add(Tilesheet::diz_tilesheet_add_rect);
        auto* rect = new diz::geom::Rectangle(1, 2, 3, 4);
        // addTileRect sends the rectangle object itself, and null in place of the missing centre
        // point.
        sheet->addTileRect(rect);
        EXPECT_EQ(add.arg(1).object(), rect);
        EXPECT_TRUE(add.arg(2).isNull());
    }
    EXPECT_EQ(thrownBy([] { new Tilesheet(nullptr); }), "Tilesheet : null argument");
    // The four flags OR together to 15.
    EXPECT_EQ(Tilesheet::TILE_SCALE | Tilesheet::TILE_ROTATION | Tilesheet::TILE_RGB | Tilesheet::TILE_ALPHA,
              15);
}

TEST(Tilesheet, DrawTilesPassesItsDefaultsToTheGraphics) {
    auto* sheet = new Tilesheet(new BitmapData(2, 2));
    auto* g = new Graphics(dz::Value(1));
    Recorder tiles(Graphics::diz_gfx_draw_tiles);
    Recorder fill(Graphics::diz_gfx_begin_bitmap_fill);
    // Called through the sheet, drawTiles passes flags 0 and smoothing off on to the graphics.
    sheet->drawTiles(g, new dz::FloatArray{0, 0, 0});
    EXPECT_EQ(dz::toInt(tiles.arg(3)), 0);
    EXPECT_FALSE(dz::toBool(fill.arg(4)));
    EXPECT_EQ(thrownBy([&] { sheet->drawTiles(nullptr, nullptr); }), "Tilesheet.drawTiles : null argument");
}

TEST(Tilesheet, TilesDrawFromTheirSheet) {
    // The image is 4 by 2, red on the left and green on the right. Tile 0 is the red half, and
    // tile 1 is the green half with centre (1, 1).
    auto* image = new BitmapData(4, 2, {}, dz::Opt<int32_t>{true, static_cast<int32_t>(0xFFFF0000)});
    image->fillRect(new diz::geom::Rectangle(2, 0, 2, 2), static_cast<int32_t>(0xFF00FF00));
    auto* sheet = new Tilesheet(image);
    sheet->addTileRect(new diz::geom::Rectangle(0, 0, 2, 2));
    sheet->addTileRect(new diz::geom::Rectangle(2, 0, 2, 2), new diz::geom::Point(1, 1));
    auto* shape = new diz::display::Shape();
    auto* g = new Graphics(
        dz::call(diz::display::DisplayObject::diz_display_object_get_graphics, {shape->dizHandle}));
    // x, y, tile, rotation: the second tile turned half a turn about its centre.
    sheet->drawTiles(g, new dz::FloatArray{0, 0, 0, 0, 5, 5, 1, 3.14159265358979}, false,
                     Tilesheet::TILE_ROTATION);
    auto* target = new BitmapData(8, 8, {}, dz::Opt<int32_t>{true, 0});
    target->draw(shape);
    // Tile 1's centre (1, 1) is placed at (5, 5), so the tile covers 4 to 6 on both axes. That
    // makes (4, 4) and (5, 5) green and leaves (6, 6) clear. Tile 0 covers 0 to 2, so (1, 1) is
    // red and (3, 3) is empty. A half turn leaves a one-colour tile on the same pixels.
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(1, 1)), 0xFFFF0000u);
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(4, 4)), 0xFF00FF00u);
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(5, 5)), 0xFF00FF00u);
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(6, 6)), 0u);
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(3, 3)), 0u);
}

TEST(GraphicsData, KeepsTheHandleItWasMadeWith) {
    // The item keeps the handle it was made with and lists exactly one field.
    auto* datum = new diz::display::IGraphicsData(dz::Value("datum"));
    EXPECT_EQ(text(datum->dizHandle), "datum");
    auto* names = new dz::StringArray();
    datum->listFieldNames(names);
    EXPECT_EQ(names->length(), 1);
}

} // namespace
