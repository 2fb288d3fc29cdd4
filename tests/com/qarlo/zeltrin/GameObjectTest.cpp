/*
 * Checks the piece outline on the game board: which images it builds from a directory and a set
 * entry, how placing and removing change its alphas and report events, how rotation uses a
 * target's reported bounds, and how its fields are reached by name. Outlines are built with the
 * constructor or through the class registry, and are added under the root clip where the scene has
 * to be inspected.
 */
#include "com/qarlo/zeltrin/GameObject.h"
#include "GameTesting.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "diz/events/Event.h"
#include "support/Json.h"

using namespace game_testing;
using com::qarlo::zeltrin::BitmapContainer;
using com::qarlo::zeltrin::GameObject;

namespace {

using GameObjectTest = GameStage;

// The file each image child of a piece shows, bottom to top ("-" for none).
std::vector<std::string> images(DisplayObject* piece) {
    // The harness dumps the piece's display tree as JSON by its handle; each child of the piece
    // holds a bitmap as its own first child, and that bitmap's fields carry "image" only when a
    // file was loaded.
    auto tree =
        testing_json::JsonReader::parse(text(dz::call(harness("harness_dump_scene", 1), {piece->dizHandle})));
    std::vector<std::string> found;
    for (const auto& child : tree["children"].items) {
        const auto& shown = child["children"][0].fields;
        found.push_back(shown.count("image") ? shown.at("image").string : "-");
    }
    return found;
}

TEST_F(GameObjectTest, ShowsTheOutlineWithTheFilledPieceAndTickHidden) {
    struct Case {
        const char* dir;
        dz::Value name;
        std::vector<std::string> images;
    };
    // The third case gives an entry with a default-constructed name, so neither piece image is
    // loaded, while the tick still is and the child order stays off, on, tick.
    const Case cases[] = {
        {"lowercase",
         dz::Value("c"),
         {"assets/images/objects/lowercase/c_off.png", "assets/images/objects/lowercase/c_on.png",
          "assets/images/ui/tick.png"}},
        {"numbers",
         dz::Value(7),
         {"assets/images/objects/numbers/7_off.png", "assets/images/objects/numbers/7_on.png",
          "assets/images/ui/tick.png"}},
        {"numbers", dz::Value(), {"-", "-", "assets/images/ui/tick.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        auto* outline = new GameObject(c.dir, dz::Value(entry(c.name)), 4, 0);
        root->addChild(outline);
        EXPECT_EQ(images(outline), c.images);
        ASSERT_EQ(outline->dizGetNumChildren(), 3);
        EXPECT_EQ(outline->getChildAt(0), outline->objectOff);
        EXPECT_EQ(outline->getChildAt(1), outline->objectOn);
        EXPECT_EQ(outline->getChildAt(2), outline->tick);
        EXPECT_EQ(outline->tick->dizGetX(), 135);
        EXPECT_EQ(outline->tick->dizGetY(), 168);
        // Both the filled piece and the tick start fully transparent, and mouse input is off for
        // the outline and for its children.
        EXPECT_EQ(outline->objectOn->dizGetAlpha(), 0);
        EXPECT_EQ(outline->tick->dizGetAlpha(), 0);
        EXPECT_FALSE(outline->dizGetMouseEnabled());
        EXPECT_FALSE(outline->dizGetMouseChildren());
    }
}

TEST_F(GameObjectTest, PlacingShowsThePieceAndReportsEveryTime) {
    auto* outline = new GameObject("lowercase", dz::Value(entry(dz::Value("a"))), 0, 0);
    int placed = 0;
    // The listener runs inside placeObject, so seeing alpha 1 here shows that the filled piece is
    // shown before the event goes out; the event neither bubbles nor can be cancelled.
    outline->addEventListener("placedObject", dz::Value(dz::makeClosure([&](std::span<const dz::Value> args) {
                                  auto* event = static_cast<diz::events::Event*>(args[0].object());
                                  EXPECT_FALSE(event->dizGetBubbles());
                                  EXPECT_FALSE(event->dizGetCancelable());
                                  EXPECT_EQ(outline->objectOn->dizGetAlpha(), 1);
                                  ++placed;
                                  return dz::Value();
                              })));
    // Nothing stops a second placement, so two calls give two reports.
    outline->placeObject();
    outline->placeObject();
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(outline->tick->dizGetAlpha(), 1);
    // removeObject is reached through the by-name lookup, and it hides both the filled piece and
    // the tick again.
    dz::call(outline->getFieldByName("removeObject"));
    EXPECT_EQ(outline->objectOn->dizGetAlpha(), 0);
    EXPECT_EQ(outline->tick->dizGetAlpha(), 0);
}

TEST_F(GameObjectTest, RotateAroundCenterNeedsBoundsThatDisplayObjectsDoNotOffer) {
    auto* outline = new GameObject("lowercase", dz::Value(entry(dz::Value("b"))), 0, 0);
    root->addChild(outline);
    auto* target = new diz::display::Sprite();
    // A plain Sprite and a null value both end in the same thrown text; only a target that carries
    // a getRect closure, like the record below, gets through.
    EXPECT_EQ(thrownBy([&] { outline->RotateAroundCenter(dz::Value(target), 90); }), "Null Function Pointer");
    EXPECT_EQ(thrownBy([&] { outline->RotateAroundCenter(dz::Value(), 90); }), "Null Function Pointer");

    // A target that reports bounds: a 40 by 20 box at its x and y whose sides swap once it is turned.
    auto* box = new dz::Record();
    box->set("x", dz::Value(10));
    box->set("y", dz::Value(30));
    box->set("rotation", dz::Value(0));
    box->set("getRect", dz::Value(dz::makeClosure([box](std::span<const dz::Value> args) {
                 // getRect receives a Sprite as its first argument; the check looks only at the
                 // start of its text.
                 EXPECT_EQ(text(args[0]).rfind("Sprite ", 0), 0u);
                 // The size swaps only once rotation reads 90, so x = 20 comes out only if the
                 // bounds are read after the rotation is written: the centre x of 30 less half the
                 // turned width of 20. With the unturned width of 40 the result would be 10.
                 bool turned = dz::toFloat(box->get("rotation")) == 90;
                 auto* bounds = new dz::Record();
                 bounds->set("x", box->get("x"));
                 bounds->set("y", box->get("y"));
                 bounds->set("width", dz::Value(turned ? 20 : 40));
                 bounds->set("height", dz::Value(turned ? 40 : 20));
                 return dz::Value(bounds);
             })));
    outline->RotateAroundCenter(dz::Value(box), 90);
    // The centre (30, 40) stays: the turned box's bounds start at (20, 20).
    EXPECT_EQ(dz::toFloat(box->get("rotation")), 90);
    EXPECT_EQ(dz::toFloat(box->get("x")), 20);
    EXPECT_EQ(dz::toFloat(box->get("y")), 20);
}

TEST_F(GameObjectTest, FieldsByName) {
    auto* config = entry(dz::Value("d"));
    dz::Value args[] = {dz::Value("lowercase"), dz::Value(config), dz::Value(2), dz::Value(0)};
    auto* outline =
        dynamic_cast<GameObject*>(dz::createInstance(dz::findClass("com.qarlo.zeltrin.GameObject"), args));
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->getFieldByName("config").object(), config);
    // A float written to index is truncated and stays an int (5.9 reads back as 5), and a numeric
    // string is accepted for rotationAmount without throwing.
    outline->setFieldByName("index", dz::Value(5.9));
    outline->setFieldByName("rotationAmount", dz::Value("12"));
    EXPECT_EQ(outline->index, 5);
    EXPECT_TRUE(outline->getFieldByName("index").isInt());
    auto* names = new dz::StringArray();
    outline->listFieldNames(names);
    // Only the start of the list is pinned, so the names after destroyed are not checked.
    EXPECT_EQ(
        text(dz::Value(names)).rfind("[config,tick,index,rotationAmount,objectOff,objectOn,destroyed,", 0),
        0u);
}

} // namespace
