/*
 * Tests the container that shows one manifest image in a smoothed bitmap: its size is the image's,
 * an id that is not an image leaves bd null and bmp without data, destroy disposes the image data
 * and clears bmp while asking the collector for five collections on every call, and its fields and
 * destroy are reachable by name.
 */
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "GameTesting.h"
#include "diz/display/Bitmap.h"
#include "diz/display/BitmapData.h"
#include "dizrt/Collector.h"
#include "dizrt/Registry.h"
#include "support/Json.h"

using namespace game_testing;
using com::qarlo::zeltrin::BitmapContainer;

namespace {

using BitmapContainerTest = GameStage;

// Asks the harness to dump the scene under the object's native handle, then parses that text as
// JSON.
testing_json::Json scene(DisplayObject* object) {
    return testing_json::JsonReader::parse(
        text(dz::call(harness("harness_dump_scene", 1), {object->dizHandle})));
}

TEST_F(BitmapContainerTest, ShowsAManifestImageSmoothedAtItsOwnSize) {
    struct Case {
        const char* path;
        double width, height;
    };
    const Case cases[] = {
        {"assets/images/ui/tick.png", 64, 56},
        {"assets/images/icons/lowercase/a_on.png", 55, 80},
        {"assets/images/backgrounds/gameBG.jpg", 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto* image = new BitmapContainer(c.path);
        root->addChild(image);
        EXPECT_EQ(image->dizGetWidth(), c.width);
        EXPECT_EQ(image->dizGetHeight(), c.height);
        ASSERT_EQ(image->dizGetNumChildren(), 1);
        EXPECT_EQ(image->getChildAt(0), image->bmp);
        EXPECT_EQ(image->bmp->bitmapData, image->bd);
        EXPECT_TRUE(image->bmp->smoothing);
        // The dump names the image path, showing which asset the native side draws.
        EXPECT_EQ(scene(image)["children"][0]["image"].string, c.path);
    }
}

TEST_F(BitmapContainerTest, AnUnlistedImageGivesAnEmptyContainer) {
    auto* image = new BitmapContainer("assets/sounds/swoosh.wav");
    root->addChild(image);
    EXPECT_EQ(image->bd, nullptr);
    ASSERT_NE(image->bmp, nullptr);
    EXPECT_EQ(image->bmp->bitmapData, nullptr);
    EXPECT_EQ(image->dizGetWidth(), 0);
    // Even with no image data, destroy asks for five collections.
    long before = dz::collectionRequests();
    image->destroy();
    EXPECT_EQ(dz::collectionRequests() - before, 5);
    // Without data bmp survives destroy; in the next test, with data loaded, destroy sets it to
    // null.
    EXPECT_NE(image->bmp, nullptr);
}

TEST_F(BitmapContainerTest, DestroyDisposesOnceAndAsksForFiveCollectionsEachTime) {
    auto* image = new BitmapContainer("assets/images/ui/tick.png");
    root->addChild(image);
    diz::display::BitmapData* data = image->bd;
    long before = dz::collectionRequests();
    image->destroy();
    EXPECT_EQ(dz::collectionRequests() - before, 5);
    EXPECT_EQ(image->bmp, nullptr);
    // bd still points at the disposed data, whose handle is now null.
    EXPECT_EQ(image->bd, data);
    EXPECT_TRUE(data->dizHandle.isNull());
    // destroy leaves the container in its parent and keeps its one child.
    EXPECT_EQ(image->dizGetParent(), root);
    EXPECT_EQ(image->dizGetNumChildren(), 1);
    // A second destroy asks for five more, 10 since the count was taken.
    image->destroy();
    EXPECT_EQ(dz::collectionRequests() - before, 10);
}

TEST_F(BitmapContainerTest, IsMadeAndReadByName) {
    dz::Value path("assets/images/ui/ui_left.png");
    auto* image = dynamic_cast<BitmapContainer*>(
        dz::createInstance(dz::findClass("com.qarlo.zeltrin.BitmapContainer"), std::span(&path, 1)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getFieldByName("bd").object(), image->bd);
    EXPECT_EQ(image->getFieldByName("bmp").object(), image->bmp);
    dz::call(image->getFieldByName("destroy"));
    EXPECT_TRUE(image->getFieldByName("bmp").isNull());
    auto* names = new dz::StringArray();
    image->listFieldNames(names);
    // The names listed start with bd and bmp.
    EXPECT_EQ(text(dz::Value(names)).rfind("[bd,bmp,", 0), 0u);
}

} // namespace
