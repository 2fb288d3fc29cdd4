// What the drawing interface sends to the native library, and what it draws there.
#include "diz/display/Graphics.h"
#include "diz/display/BitmapData.h"
#include "diz/display/CapsStyle.h"
#include "diz/display/GradientType.h"
#include "diz/display/IGraphicsData.h"
#include "diz/display/JointStyle.h"
#include "diz/display/LineScaleMode.h"
#include "diz/display/Shape.h"
#include "diz/display/Tilesheet.h"
#include "diz/display/TriangleCulling.h"
#include "diz/display/drawing/DrawingTesting.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"
#include "dizrt/Registry.h"

using namespace drawing_testing;
using diz::display::BitmapData;
using diz::display::Graphics;

namespace {

// Each test gets a Graphics whose handle is a plain string, so slot 0 of every recorded native
// call can be checked as that text without drawing anything.
struct GraphicsFixture : testing::Test {
    Graphics* g = new Graphics(dz::Value(dz::String("graphics handle")));
};

TEST_F(GraphicsFixture, LineStyleSendsItsDefaultsAndEnumerationIndexes) {
    Recorder sent(Graphics::diz_gfx_line_style);
    g->lineStyle();
    // The defaults: null thickness, colour 0, alpha 1.0, no pixel hinting, 0 in the three
    // enumeration slots and a miter limit of 3.
    ASSERT_EQ(sent.argCount(), 9u);
    EXPECT_EQ(text(sent.arg(0)), "graphics handle");
    EXPECT_TRUE(sent.arg(1).isNull()) << "a missing thickness stays null";
    EXPECT_EQ(dz::toInt(sent.arg(2)), 0);
    EXPECT_EQ(dz::toFloat(sent.arg(3)), 1.0);
    EXPECT_FALSE(dz::toBool(sent.arg(4)));
    for (size_t i : {5, 6, 7})
        EXPECT_EQ(dz::toInt(sent.arg(i)), 0);
    EXPECT_EQ(dz::toFloat(sent.arg(8)), 3.0);

    using namespace diz::display;
    g->lineStyle(dz::Opt<double>{true, 2}, 0xFF0000, dz::Opt<double>{true, 0.5}, true,
                 LineScaleMode::HORIZONTAL, CapsStyle::SQUARE, JointStyle::BEVEL, dz::Opt<double>{true, 10});
    // Enumerations travel as numbers: HORIZONTAL sends 3, and SQUARE and BEVEL each send 2, while
    // the true pixel-hinting flag compares as 1.
    const double expected[] = {2, 0xFF0000, 0.5, 1, 3, 2, 2, 10};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(dz::toFloat(sent.arg(i + 1)), expected[i]) << i;

    g->lineStyle(dz::Opt<double>{true, 1}, 0, {}, false, nullptr, JointStyle::MITER);
    EXPECT_EQ(dz::toInt(sent.arg(6)), 0) << "a joint style where caps belong counts as null";
}

TEST_F(GraphicsFixture, FillsSendTheirDefaults) {
    Recorder fill(Graphics::diz_gfx_begin_fill);
    g->beginFill(0xFF0000);
    // Without an alpha, beginFill sends 1.0 in slot 2; a given alpha replaces it.
    EXPECT_EQ(dz::toFloat(fill.arg(2)), 1.0);
    g->beginFill(0xFF0000, dz::Opt<double>{true, 0.75});
    EXPECT_EQ(dz::toFloat(fill.arg(2)), 0.75);

    Recorder bitmapFill(Graphics::diz_gfx_begin_bitmap_fill);
    auto* b = new BitmapData(1, 1);
    g->beginBitmapFill(b);
    // The bitmap is sent as its handle, followed by a null matrix, repeat on and smoothing off.
    EXPECT_TRUE(dz::valuesEqual(bitmapFill.arg(1), b->dizHandle));
    EXPECT_TRUE(bitmapFill.arg(2).isNull());
    EXPECT_TRUE(dz::toBool(bitmapFill.arg(3)));
    EXPECT_FALSE(dz::toBool(bitmapFill.arg(4)));
    EXPECT_EQ(thrownBy([&] { g->beginBitmapFill(nullptr); }), "Graphics.beginBitmapFill : null argument");
}

TEST_F(GraphicsFixture, GradientsSendTheListsThemselvesAndTheDefaultBox) {
    using diz::display::GradientType;
    Recorder sent(Graphics::diz_gfx_begin_gradient_fill);
    auto* colours = new dz::IntArray{0xFF0000, 0x0000FF};
    auto* alphas = new dz::FloatArray{1, 1};
    auto* ratios = new dz::IntArray{0, 255};
    g->beginGradientFill(GradientType::LINEAR, colours, alphas, ratios);
    ASSERT_EQ(sent.argCount(), 9u);
    // LINEAR sends 1 here, and RADIAL sends 0 below.
    EXPECT_EQ(dz::toInt(sent.arg(1)), 1);
    // The colour and ratio lists are sent as the very objects given, so the native side sees the
    // caller's arrays.
    EXPECT_EQ(sent.arg(2).object(), colours);
    EXPECT_EQ(sent.arg(4).object(), ratios);
    // With no matrix given, a new default Matrix is sent, with equal scale 0.1220703125 on both
    // axes, no skew and no translation.
    auto* box = dynamic_cast<diz::geom::Matrix*>(sent.arg(5).object());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->a, 0.1220703125);
    EXPECT_EQ(box->d, 0.1220703125);
    EXPECT_EQ(box->b, 0);
    EXPECT_EQ(box->tx, 0);
    EXPECT_EQ(box->ty, 0);
    // The two remaining defaults: slot 6 is 0 and slot 8 is 0.0.
    EXPECT_EQ(dz::toInt(sent.arg(6)), 0);
    EXPECT_EQ(dz::toFloat(sent.arg(8)), 0.0);
    g->beginGradientFill(GradientType::RADIAL, colours, alphas, ratios);
    EXPECT_EQ(dz::toInt(sent.arg(1)), 0);
    EXPECT_NE(sent.arg(5).object(), box) << "each call makes its own box";
    // A null first argument to lineGradientStyle throws before anything is sent.
    EXPECT_EQ(thrownBy([&] { g->lineGradientStyle(nullptr, colours, alphas, ratios); }),
              "Graphics.lineGradientStyle : null argument");
}

TEST_F(GraphicsFixture, ShapesSendWhatTheyWereGiven) {
    Recorder ellipse(Graphics::diz_gfx_draw_ellipse);
    // drawCircle goes through the ellipse entry with its radius sent twice, so (10, 20, 5) arrives
    // as 10, 20, 5, 5.
    g->drawCircle(10, 20, 5);
    const double circle[] = {10, 20, 5, 5};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(dz::toFloat(ellipse.arg(i + 1)), circle[i]);
    Recorder roundRect(Graphics::diz_gfx_draw_round_rect);
    g->drawRoundRect(0, 0, 100, 50, 8);
    // With no ellipse height, the width 8 is sent in its place; a given height of 3 replaces it.
    EXPECT_EQ(dz::toFloat(roundRect.arg(6)), 8);
    g->drawRoundRect(0, 0, 100, 50, 8, dz::Opt<double>{true, 3});
    EXPECT_EQ(dz::toFloat(roundRect.arg(6)), 3);
}

TEST_F(GraphicsFixture, PointsAndTrianglesSendTheirDefaults) {
    Recorder points(Graphics::diz_gfx_draw_points);
    auto* xy = new dz::FloatArray{1, 2};
    g->drawPoints(xy);
    EXPECT_EQ(points.arg(1).object(), xy);
    EXPECT_TRUE(points.arg(2).isNull());
    EXPECT_EQ(dz::toInt(points.arg(3)), -1);
    // The slot is checked to be a real boolean false, not a null or a 0 that only converts to
    // false.
    EXPECT_TRUE(points.arg(4).isBool());
    EXPECT_FALSE(dz::toBool(points.arg(4)));
    EXPECT_EQ(dz::toFloat(points.arg(5)), -1.0);

    Recorder triangles(Graphics::diz_gfx_draw_triangles);
    g->drawTriangles(xy);
    ASSERT_EQ(triangles.argCount(), 8u);
    // Slots 2, 3, 5 and 7 default to null; culling in slot 4 and slot 6 default to 0.
    for (size_t i : {2, 3, 5, 7})
        EXPECT_TRUE(triangles.arg(i).isNull()) << i;
    EXPECT_EQ(dz::toInt(triangles.arg(4)), 0);
    EXPECT_EQ(dz::toInt(triangles.arg(6)), 0);
    using diz::display::TriangleCulling;
    // Culling is sent as a signed direction, -1, 0 or 1, and not as an index from 0.
    for (auto [culling, sent] : {std::pair{TriangleCulling::NEGATIVE, -1},
                                 {TriangleCulling::NONE, 0},
                                 {TriangleCulling::POSITIVE, 1}}) {
        g->drawTriangles(xy, nullptr, nullptr, culling);
        EXPECT_EQ(dz::toInt(triangles.arg(4)), sent);
    }
}

TEST_F(GraphicsFixture, DrawTilesBeginsItsBitmapFillAndSetsTheSmoothingBit) {
    auto* sheet = new diz::display::Tilesheet(new BitmapData(4, 4));
    auto* data = new dz::FloatArray{0, 0, 0};
    Recorder fill(Graphics::diz_gfx_begin_bitmap_fill);
    Recorder tiles(Graphics::diz_gfx_draw_tiles);
    // TILE_SMOOTH is set to 1 while the cases still expect 4096, so the bit drawTiles sets does
    // not come from this static field. It is restored at the end because
    // ByNameAccessFollowsItsTable reads it back as 0x1000.
    Graphics::TILE_SMOOTH = 1;
    struct Case {
        bool smooth;
        int32_t flags, sent;
    } cases[] = {{true, 0, 4096}, {true, 4096, 4096}, {false, 12, 12}, {true, 12, 4108}};
    for (const Case& c : cases) {
        g->drawTiles(sheet, data, c.smooth, c.flags);
        EXPECT_EQ(dz::toInt(tiles.arg(3)), c.sent);
        EXPECT_TRUE(dz::valuesEqual(tiles.arg(1), sheet->dizHandle));
        EXPECT_EQ(tiles.arg(2).object(), data);
        // Each drawTiles first begins a bitmap fill with the sheet's own image, with repeat off
        // and smoothing as asked.
        EXPECT_TRUE(dz::valuesEqual(fill.arg(1), sheet->dizBitmap->dizHandle));
        EXPECT_FALSE(dz::toBool(fill.arg(3)));
        EXPECT_EQ(dz::toBool(fill.arg(4)), c.smooth);
    }
    Graphics::TILE_SMOOTH = 0x1000;
}

TEST_F(GraphicsFixture, GraphicsDataSendsANewListOfHandles) {
    using diz::display::IGraphicsData;
    Recorder data(Graphics::diz_gfx_draw_data);
    g->drawGraphicsData(new dz::Array<IGraphicsData*>());
    // An empty list still makes one call, carrying an array of length 0.
    ASSERT_EQ(data.count(), 1) << "sent also for an empty list";
    EXPECT_EQ(dz::toInt(data.arg(1).object()->getFieldByName("length")), 0);
    auto* list = new dz::Array<IGraphicsData*>{new IGraphicsData(7), new IGraphicsData(dz::Value("h"))};
    g->drawGraphicsData(list);
    auto* handles = dynamic_cast<dz::ArrayBase*>(data.arg(1).object());
    ASSERT_NE(handles, nullptr);
    // The sent array is a new one holding each item's handle (7, then "h"), not the list of items
    // given.
    EXPECT_NE(static_cast<dz::Object*>(handles), list);
    EXPECT_EQ(dz::toInt(handles->get(0)), 7);
    EXPECT_EQ(text(handles->get(1)), "h");
}

TEST(Graphics, RgbaJoinsAlphaAsA32BitInteger) {
    // Alpha goes into the top byte and defaults to 0xFF. An alpha of 0x1FF gives the same result
    // as that default. The colour is not masked, so its stray top byte 0x01 combines with alpha
    // 0x80 into 0x81.
    EXPECT_EQ(Graphics::RGBA(0xFF0000), static_cast<int32_t>(0xFFFF0000));
    EXPECT_EQ(Graphics::RGBA(0xFF0000, dz::Opt<int32_t>{true, 0x80}), static_cast<int32_t>(0x80FF0000));
    EXPECT_EQ(Graphics::RGBA(0xFF0000, dz::Opt<int32_t>{true, 0x1FF}), Graphics::RGBA(0xFF0000));
    EXPECT_EQ(Graphics::RGBA(static_cast<int32_t>(0x01FF0000), dz::Opt<int32_t>{true, 0x80}),
              static_cast<int32_t>(0x81FF0000));
}

TEST(Graphics, ByNameAccessFollowsItsTable) {
    auto* g = new Graphics(dz::Value(5));
    auto* names = new dz::StringArray();
    g->listFieldNames(names);
    // Listing names shows only the handle field. TILE_SMOOTH and the lineStyle method are still
    // reached by name, and setting a method by name throws.
    ASSERT_EQ(names->length(), 1);
    EXPECT_EQ(text(names->get(0)), "dizHandle");
    EXPECT_EQ(dz::toInt(g->getFieldByName("TILE_SMOOTH")), 0x1000);
    EXPECT_EQ(thrownBy([&] { g->setFieldByName("lineTo", 1); }), "Invalid field:lineTo");
    Recorder sent(Graphics::diz_gfx_line_style);
    // Called by name with only a thickness, lineStyle fills every missing trailing argument with
    // its default.
    dz::call(g->getFieldByName("lineStyle"), {2});
    EXPECT_EQ(dz::toFloat(sent.arg(1)), 2);
    EXPECT_EQ(dz::toFloat(sent.arg(3)), 1.0) << "missing trailing arguments take their defaults";
    dz::call(g->getFieldByName("lineStyle"), {1, 0, 1, false, dz::Value("NONE")});
    EXPECT_EQ(dz::toInt(sent.arg(5)), 0) << "a value of another class becomes null";
    // createInstance passes its one argument to the constructor as the handle; the instance
    // converts to the text "Graphics".
    auto* made = dz::createInstance(&Graphics::info, std::vector<dz::Value>{dz::Value(9)});
    EXPECT_EQ(dz::toInt(made->getFieldByName("dizHandle")), 9);
    EXPECT_EQ(text(dz::Value(made)), "Graphics");
}

// The whole road: drawing through the real library, then drawing the shape into a bitmap.
TEST(Graphics, DrawsThroughTheNativeLibrary) {
    auto* shape = new diz::display::Shape();
    // This Graphics wraps the handle the native library gives for the shape, so the drawing really
    // lands in it.
    auto* g = new Graphics(
        dz::call(diz::display::DisplayObject::diz_display_object_get_graphics, {shape->dizHandle}));
    // Half-alpha green fills a 2 by 2 square at the origin, and the (1, 1) translation puts it
    // over pixels 1 to 2. So (2, 2) reads 0x8000FF00 and (0, 0) stays clear.
    g->beginFill(0x00FF00, dz::Opt<double>{true, 0.5});
    g->drawRect(0, 0, 2, 2);
    g->endFill();
    g->lineStyle(dz::Opt<double>{true, 2}, 0x0000FF, {}, false, nullptr, diz::display::CapsStyle::NONE);
    g->moveTo(6, 1);
    g->lineTo(10, 1);
    // The target starts with every pixel at 0, so only painted pixels read anything else.
    auto* target = new BitmapData(12, 4, {}, dz::Opt<int32_t>{true, 0});
    target->draw(shape, new diz::geom::Matrix(1, 0, 0, 1, 1, 1));
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(2, 2)), 0x8000FF00u);
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(0, 0)), 0u);
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(8, 1)), 0xFF0000FFu);
    EXPECT_EQ(static_cast<uint32_t>(target->getPixel32(11, 1)), 0u) << "no cap past the end";
}

} // namespace
