/*
 * Renders small display trees through the fixture and checks pixels at chosen stage points. The
 * trees cover nested transforms, group alpha, colour transforms, scroll rectangles, masks,
 * visibility and child order. `pixels` renders a fresh frame before each sampling, so every check
 * sees the state set just before it. The last two tests write a PNG through the harness and dump
 * the scene tree.
 */
#include "DisplayFixture.h"
#include "diz/geom/ColorTransform.h"
#include <cstdio>
#include <fstream>

namespace {

using namespace display_testing;
using diz::geom::Rectangle;

// ARGB values as `pixel` returns them; clear is the value where nothing was drawn.
constexpr uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, clear = 0;

struct Rendering : DisplayFixture {
    // Positions the sprite, appends it to the parent and returns it, so that a tree can be built
    // in one expression.
    Sprite* at(Sprite* s, double x, double y, DisplayObjectContainer* parent) {
        s->dizSetX(x);
        s->dizSetY(y);
        parent->addChild(s);
        return s;
    }
    // The pixels at the given points of a freshly rendered frame.
    std::vector<uint32_t> pixels(std::initializer_list<std::pair<int, int>> points) {
        render();
        std::vector<uint32_t> out;
        for (auto [x, y] : points)
            out.push_back(pixel(x, y));
        return out;
    }
    // Pulls out one 8-bit channel: shift 16 gives red, 8 gives green and 0 gives blue. For
    // example, 0xFFFF8080 with shift 8 gives 128.
    static int channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }
};

using Pixels = std::vector<uint32_t>;

TEST_F(Rendering, NestedTransformsPlaceContentWhereTheMatricesSay) {
    auto* parent = at(new Sprite(), 100, 50, stage);
    parent->dizSetScaleX(2);
    parent->dizSetScaleY(2);
    auto* child = at(box(new Sprite(), 10, 10, 0xFF0000), 5, 0, parent);
    child->dizSetRotation(90);
    // The child covers x 90..110, y 50..70 on the stage.
    EXPECT_EQ(pixels({{91, 51}, {109, 69}, {88, 60}, {100, 72}, {111, 60}}),
              (Pixels{red, red, clear, clear, clear}));
}

TEST_F(Rendering, AlphaBlendsTheWholeSubtreeOverWhatIsBelow) {
    stage->dizSetBG(dz::Value(0xFFFFFF));
    auto* faded = at(box(new Sprite(), 20, 20, 0xFF0000), 0, 0, stage);
    at(box(new Sprite(), 10, 10, 0x0000FF), 10, 10, faded);
    faded->dizSetAlpha(0.5);
    // Red at half alpha over white gives R 255 and G about 128. The blue child gives R about 128
    // and B 255 because the subtree is first drawn opaque and then faded as one group. Fading each
    // object on its own would leave R near 191.
    auto p = pixels({{5, 5}, {15, 15}, {50, 50}});
    EXPECT_EQ(p[0] >> 24, 0xFFu);
    EXPECT_NEAR(channel(p[0], 16), 255, 1);
    EXPECT_NEAR(channel(p[0], 8), 128, 1);
    EXPECT_NEAR(channel(p[1], 16), 128, 1);
    EXPECT_NEAR(channel(p[1], 0), 255, 1);
    EXPECT_EQ(p[2], 0xFFFFFFFFu);
}

TEST_F(Rendering, ColourTransformsChangeTheDrawnColours) {
    auto* s = at(box(new Sprite(), 10, 10, 0xFF0000), 0, 0, stage);
    // Red multiplier 0 with blue offset 255 turns the red box's (255,0,0) into (0,0,255).
    s->dizSetColorTransform(new diz::geom::ColorTransform(0, 1, 1, 1, 0, 0, 255, 0));
    EXPECT_EQ(pixels({{5, 5}}), (Pixels{blue}));
}

TEST_F(Rendering, AScrollRectangleClipsAndShiftsTheContent) {
    auto* window = at(new Sprite(), 200, 200, stage);
    // The window shows content x and y 10..30 at stage 200..220. The 5x5 red box at content
    // (10,10) therefore lands at stage 200..205, and anything past 220 or before 200 is clipped.
    window->dizSetScrollRect(new Rectangle(10, 10, 20, 20));
    auto* content = at(box(new Sprite(), 100, 100, 0x00FF00), 0, 0, window);
    at(box(new Sprite(), 5, 5, 0xFF0000), 10, 10, content);
    EXPECT_EQ(pixels({{200, 200}, {206, 206}, {219, 219}, {221, 205}, {199, 205}}),
              (Pixels{red, green, green, clear, clear}));
}

TEST_F(Rendering, AMaskShowsOnlyWhereItDrawsAndIsNotDrawnItself) {
    auto* masked = at(box(new Sprite(), 100, 100, 0x0000FF), 300, 0, stage);
    auto* mask = at(box(new Sprite(), 20, 20, 0xFF0000), 310, 10, stage);
    // The mask covers stage 310..330 by 10..30. The masked blue box shows only there, and the
    // mask's own red is not drawn.
    masked->dizSetMask(mask);
    EXPECT_EQ(pixels({{315, 15}, {305, 5}, {350, 50}}), (Pixels{blue, clear, clear}));
    masked->dizSetMask(nullptr);
    // Once detached, the mask draws as an ordinary sprite on top, because it was added later.
    EXPECT_EQ(pixels({{315, 15}, {350, 50}}), (Pixels{red, blue}));
}

TEST_F(Rendering, InvisibleObjectsAndTheirChildrenAreNotDrawn) {
    auto* hidden = at(new Sprite(), 0, 0, stage);
    at(box(new Sprite(), 10, 10, 0xFF0000), 0, 0, hidden);
    at(box(new Sprite(), 10, 10, 0x00FF00), 20, 0, hidden);
    hidden->dizSetVisible(false);
    EXPECT_EQ(pixels({{5, 5}, {25, 5}}), (Pixels{clear, clear}));
    hidden->dizSetVisible(true);
    EXPECT_EQ(pixels({{5, 5}, {25, 5}}), (Pixels{red, green}));
}

TEST_F(Rendering, LaterChildrenDrawOverEarlierOnes) {
    auto* bottom = at(box(new Sprite(), 10, 10, 0xFF0000), 0, 0, stage);
    at(box(new Sprite(), 10, 10, 0x00FF00), 0, 0, stage);
    EXPECT_EQ(pixels({{5, 5}}), (Pixels{green}));
    // Adding an existing child again moves it to the end of the list, so it now draws on top.
    stage->addChild(bottom);
    EXPECT_EQ(pixels({{5, 5}}), (Pixels{red}));
}

TEST_F(Rendering, WritesTheLatestFrameAsAPngFile) {
    at(box(new Sprite(), 10, 10), 0, 0, stage);
    render();
    std::string path = testing::TempDir() + "display_frame.png";
    // The harness call returns true once the file is written, and false below for a directory that
    // does not exist.
    EXPECT_TRUE(dz::toBool(dz::call(harness("harness_screenshot", 2), {stage->dizHandle, path.c_str()})));
    std::ifstream png(path, std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    // Bytes 1..3 of a PNG signature spell "PNG".
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());
    EXPECT_FALSE(
        dz::toBool(dz::call(harness("harness_screenshot", 2), {stage->dizHandle, "/no/such/dir/x.png"})));
}

TEST_F(Rendering, DumpsTheSceneInTheHarnessForm) {
    auto* s = at(box(new Sprite(), 40, 30), 10, 20, stage);
    s->dizSetName("piece \"one\"");
    s->dizSetAlpha(0.5);
    auto tree = scene(stage);
    EXPECT_EQ(tree["kind"].string, "stage");
    EXPECT_EQ(tree["width"].number, 1024);
    EXPECT_EQ(tree["height"].number, 768);
    // The stage's dumped name is the same as its text form.
    EXPECT_EQ(tree["name"].string, text(dz::Value(stage)));
    const auto& piece = tree["children"][0];
    EXPECT_EQ(piece["name"].string, "piece \"one\"");
    EXPECT_EQ(piece["kind"].string, "container");
    EXPECT_EQ(piece["alpha"].number, 0.5);
    EXPECT_EQ(piece["width"].number, 40);
    std::vector<double> bounds;
    for (const auto& v : piece["bounds"].items)
        bounds.push_back(v.number);
    // Bounds are x, y, width and height in stage coordinates: the sprite's position (10,20) and
    // its 40x30 box.
    EXPECT_EQ(bounds, (std::vector<double>{10, 20, 40, 30}));
    EXPECT_TRUE(piece["visible"].boolean);
    EXPECT_TRUE(piece["mouseEnabled"].boolean);
}

} // namespace
